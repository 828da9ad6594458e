/*
 * Runs the achievement notification from opening to closing, and tints the menu icons by
 * completion. ModifyAchievementNotifScreen fills and activates the screen, a routine plays its
 * entrance once the quote screen is gone, and PlayAchievementComplete starts the closing clips.
 * The screen's active state is what AchievementController reads to hold back further unlocks, so
 * it spans the whole sequence.
 */
#include "engine/anim/animation.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/mainscreen/ui_controller.h"
#include "game/services/sound_controller.h"

namespace quillory {

namespace {

constexpr const char* kScreen = "AchievementNotificationScreen";
constexpr const char* kIndicator = "NotificationAchievementIndicator";
constexpr const char* kConfirm = "ConfirmAchievementButton";

// Does nothing when the object is not found or has no Button.
void SetInteractable(engine::App& app, const char* name, bool interactable) {
    if (auto* object = app.Find(name))
        if (auto* button = object->GetComponent<engine::Button>())
            button->SetInteractable(interactable);
}

engine::Animation& Clips(engine::GameObject& object) {
    return *object.GetComponent<engine::Animation>();
}

}  // namespace

void UIController::ModifyAchievementNotifScreen(engine::GameObject& achievedAchievement) {
    auto& a = app();
    // Active from here on, even while the entrance still waits for the quote screen, so no second
    // achievement can claim the screen meanwhile.
    achievementNotificationScreen->SetActive(true);
    RecolourMissed();
    SetInteractable(a, kIndicator, true);
    auto& from = *achievedAchievement.GetChild(0)->GetComponent<engine::Image>();
    auto& to = *notificationAchievement->GetChild(0)->GetComponent<engine::Image>();
    to.SetSprite(from.GetSprite());
    to.color = from.color;
    // Children 1 and 2 are title and description; entry and notification must keep the same child
    // order for the copying to match.
    for (std::size_t i : {std::size_t{1}, std::size_t{2}})
        notificationAchievement->GetChild(i)->GetComponent<engine::Text>()->text =
            achievedAchievement.GetChild(i)->GetComponent<engine::Text>()->text;
    notificationAchievement->GetChild(3)->GetComponent<engine::Image>()->color =
        engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    StartRoutine(AchievementNotificationAfterQuoteScreen(),
                 "AchievementNotificationAfterQuoteScreen");
}

engine::Routine UIController::AchievementNotificationAfterQuoteScreen() {
    engine::Until quoteGone{[this] { return !quoteScreenActive; }};
    co_await quoteGone;
    auto& a = app();
    auto& clips = Clips(*a.Find(kScreen));
    clips["AchievementGotten"].Cue(0.0f, 1.0f);
    clips.Play("AchievementGotten");
    // Confirming made the confirm button non-interactable; each notification can be
    // confirmed again.
    SetInteractable(a, kConfirm, true);
    soundCtrl->Play("Applause" + std::to_string(a.random().Range(0, 2)));
}

void UIController::PlayAchievementComplete() {
    auto& a = app();
    // Ignores a confirmation during the entrance. Afterwards both controls are switched off, so a
    // second press does not start the closing again.
    if (Clips(*a.Find(kScreen)).IsPlaying()) return;
    SetInteractable(a, kIndicator, false);
    SetInteractable(a, kConfirm, false);
    Clips(*notificationAchievement->GetChild(3)).Play("AchievementComplete");
    StartRoutine(DeactivateAchievementNotifScreen(), "DeactivateAchievementNotifScreen");
}

// Works in stages: the mark's clip ends, then the screen fades, then it is deactivated.
engine::Routine UIController::DeactivateAchievementNotifScreen() {
    engine::Until markDone{
        [this] { return !Clips(*notificationAchievement->GetChild(3)).IsPlaying(); }};
    co_await markDone;
    Clips(*achievementNotificationScreen).Play("AchievementScreenFade");
    if (auto* indicator = app().Find(kIndicator))
        Clips(*indicator).Play("NotificationAchievementFadeOut");
    engine::Until faded{[this] { return !Clips(*achievementNotificationScreen).IsPlaying(); }};
    co_await faded;
    // Comes last because it frees the screen for the next achievement; any earlier, a new one
    // could open in the middle of the fade.
    achievementNotificationScreen->SetActive(false);
}

void UIController::UpdateSilhouettes() {
    const auto& store = app().store();
    for (auto& icon : menuIcons) {
        // The icon's object name must have the spelling used in the counter's key: "Heart" reads
        // timesHeartCompleted. White leaves the sprite's colours as they are, black makes a
        // silhouette.
        const bool completed = store.GetInt("times" + icon->gameObject().name() + "Completed") > 0;
        icon->color = completed ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                : engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    }
}

}  // namespace quillory
