#include "engine/core/app.h"
#include "engine/ui/text.h"
#include "game/core/saved_keys.h"
#include "game/language/translation.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

void UIController::SwitchLanguage(const std::string& language) {
    sysLanguage = ParseLanguage(language);
    const int fontSize = sysLanguage == Language::German ? 39 : 40;
    // Wired in the early start-up, which is the first switch.
    if (!butterflyLabel_.TryGet())
        if (auto* butterfly = app().Find("ButterflyButton"))
            butterflyLabel_ = butterfly->GetChild(0)->GetComponent<engine::Text>();
    if (auto* label = butterflyLabel_.TryGet()) label->fontSize = fontSize;
    app().store().SetString(keys::kLanguage, language);
    Translation::Translate(app(), LanguageName(sysLanguage));
}

}  // namespace quillory
