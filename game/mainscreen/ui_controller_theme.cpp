#include "engine/core/app.h"
#include "engine/ui/accessible.h"
#include "game/core/achievements.h"
#include "game/core/saved_keys.h"
#include "game/core/thing.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

// The theme is a part of its own: its tables and the widgets the scene gave a role, wired here
// once.

void UIController::WireTheme() {
    theme_.Wire(app(), {.thing = thing.TryGet(), .dotsRow = &dots_});
}

void UIController::ToggleDarkMode() {
    auto& store = app().store();
    store.SetInt(keys::kDarkModeSwitchedSinceEntering,
                 store.GetInt(keys::kDarkModeSwitchedSinceEntering) + 1);
    // Saved before the theme is applied: the heart's pictures follow the saved choice.
    if (store.GetInt(keys::kDarkmode) == 1) {
        store.SetInt(keys::kDarkmode, 0);
        DisableDarkMode();
    } else {
        store.SetInt(keys::kDarkmode, 1);
        EnableDarkMode();
    }
}

void UIController::EnableDarkMode() {
    theme_.Apply(app(), true);
    ReadDarkMode(true);
}

void UIController::DisableDarkMode() {
    theme_.Apply(app(), false);
    ReadDarkMode(false);
}

void UIController::ReadDarkMode(bool on) {
    if (auto* toggle = app().Find("DarkModeButton"))
        if (auto* said = toggle->GetComponent<engine::Accessible>()) said->SetOn(on);
}

}  // namespace quillory
