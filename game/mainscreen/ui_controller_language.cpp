#include <utility>

#include "engine/core/app.h"
#include "engine/ui/accessible.h"
#include "engine/ui/button.h"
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
    // The language in play is the selected one of the menu's three to a screen reader.
    const std::pair<const char*, Language> buttons[] = {{"English", Language::English},
                                                        {"Deutsch", Language::German},
                                                        {"Français", Language::French}};
    app().ForEachObject(
        [this, &buttons](engine::GameObject& object) {
            for (const auto& [name, spoken] : buttons) {
                if (object.name() != name || !object.GetComponent<engine::Button>()) continue;
                auto* said = object.GetComponent<engine::Accessible>();
                if (!said) said = &object.AddComponent<engine::Accessible>();
                said->SetSelected(spoken == sysLanguage);
            }
        },
        true);
}

}  // namespace quillory
