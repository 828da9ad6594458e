/*
 * Shows an unlocked achievement on its card and colours the menu's kind icons. The card is opened
 * and filled at once, but enters and is announced only after the quote screen has gone; a
 * confirmed press then starts its leaving.
 */
#include "engine/core/app.h"
#include "engine/platform/screen_reader.h"
#include "engine/ui/image.h"
#include "game/core/palette.h"
#include "game/mainscreen/extra_screens.h"
#include "game/mainscreen/ui_controller.h"
#include "game/services/sound_controller.h"

namespace quillory {

void UIController::ModifyAchievementNotifScreen(engine::GameObject& achievedAchievement) {
    achievementCard_.Open();
    achievementCard_.Fill(achievedAchievement);
    StartRoutine(AchievementNotificationAfterQuoteScreen(),
                 "AchievementNotificationAfterQuoteScreen");
}

engine::Routine UIController::AchievementNotificationAfterQuoteScreen() {
    // With no quote on screen the condition already holds, so the card isn't held back.
    engine::Until quoteGone{[this] { return !quoteScreenActive; }};
    co_await quoteGone;
    achievementCard_.Enter(app(), *soundCtrl);
    app().Service<engine::ScreenReader>().Announce(
        SayIn(app(), sysLanguage, "achievementUnlocked") + " " + achievementCard_.Said());
}

void UIController::PlayAchievementComplete() {
    // A press the card doesn't accept starts no leaving routine.
    if (!achievementCard_.Confirm()) return;
    StartRoutine(DeactivateAchievementNotifScreen(), "DeactivateAchievementNotifScreen");
}

engine::Routine UIController::DeactivateAchievementNotifScreen() {
    return achievementCard_.Leave();
}

void UIController::UpdateSilhouettes() {
    const auto& store = app().store();
    for (auto& icon : menuIcons) {
        // The icon's object name is part of the key: "Flower" reads "timesFlowerCompleted".
        // Renaming the object in the scene would detach it from its counter.
        const bool completed = store.GetInt("times" + icon->gameObject().name() + "Completed") > 0;
        icon->color = completed ? palette::kWhite : palette::kBlack;
    }
}

}  // namespace quillory
