#include "engine/core/app.h"
#include "engine/ui/text.h"
#include "game/core/saved_keys.h"
#include "game/language/translation.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

void UIController::SwitchLanguage(const std::string& language) {
    sysLanguage = ParseLanguage(language);
    const int fontSize = sysLanguage == Language::German ? 39 : 40;
    if (auto* butterfly = app().Find("ButterflyButton"))
        if (auto* label = butterfly->GetChild(0)->GetComponent<engine::Text>())
            label->fontSize = fontSize;
    app().store().SetString(keys::kLanguage, language);
    Translation::Translate(app(), LanguageName(sysLanguage));
}

}  // namespace quillory
