#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "game/core/achievements.h"
#include "game/core/shelf.h"
#include "game/core/thing.h"
#include "game/core/thing_container.h"
#include "game/mainscreen/extra_screens.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

// The two-press confirmation is a part of its own; the controller says what a confirmed
// button does.

void UIController::AreYouSureDialogue(engine::Button& pressedBtn) {
    confirmation_.Press(pressedBtn, sysLanguage);
}

engine::Routine UIController::ConfirmTime(engine::Ref<engine::Button> pressedBtn) {
    return confirmation_.Count(std::move(pressedBtn), sysLanguage);
}

void UIController::Confirmed(engine::Button& pressedBtn) {
    const std::string& name = pressedBtn.gameObject().name();
    if (name == "ResetButton") {
        thing->Reset();
    } else if (name == "ResetAllButton") {
        achievementCtrl->ResetAllAchievements();
    } else if (name == "ClearShelfButton") {
        ClearShelf(app());
        if (auto* list = shelfList_.TryGet()) list->Refresh();
    } else if (name == "BackupImportButton") {
        if (auto* settings = settingsPanel_.TryGet()) settings->Import();
    } else {
        thingContainer_->ChangeThing(name);
    }
}

}  // namespace quillory
