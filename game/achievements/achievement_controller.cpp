/*
 * Turns game events and the calendar into saved counters, and turns rules that hold into unlocks
 * on the notification screen. An event or a new day produces a changed copy of the counters, which
 * Keep saves and then adopts. Each frame Update compares a snapshot of what the rules read with
 * the last one and runs the rules only on a difference. An unlock shows the screen and leaves a
 * routine waiting for achievementConfirmed, which SetConfirmedTrue sets; only then is the entry
 * marked completed.
 */
#include "game/achievements/achievement_controller.h"

#include "engine/anim/animation.h"
#include "engine/calendar/clock.h"
#include "engine/calendar/local_time.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/achievements/achievement.h"
#include "game/core/palette.h"
#include "game/core/run.h"
#include "game/core/saved_keys.h"
#include "game/core/thing.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

namespace {

// The earned tint of a completion mark.
constexpr engine::Color kEarned = palette::kEarned;

// The mark is found by position, as the fourth child of the entry, so reordering an entry's
// children in the scene breaks this lookup.
engine::Image& Mark(engine::GameObject& achievement) {
    return *achievement.GetChild(3)->GetComponent<engine::Image>();
}

}  // namespace

void AchievementController::Start() {
    uic = app().FindObjectOfType<UIController>();
    thing_ = app().FindObjectOfType<Thing>();
    // The saved counters must be loaded before UpdateStreak, which works out the new streak from
    // the saved date and day count.
    counters() = AchievementCounters::Read(app().store());
    UpdateStreak();
}

void AchievementController::Keep(const AchievementCounters& next, std::string_view counted) {
    // Nothing changed and nothing counted: a resting frame reads no key.
    if (counted.empty() && next == counters()) return;
    // Write compares the new values with the old ones still held here. Assigning first would leave
    // no difference to find, and changed counters would go unsaved.
    next.Write(app().store(), counters(), counted);
    counters() = next;
}

void AchievementController::UpdateStreak() {
    const engine::ClockReading now = app().clock().Read();
    streakSecond_ = engine::FloorDiv(now.instant_ms, 1000);
    // Safe to repeat within a day: a gap of zero days leaves the streak as it is, so a start, a
    // return from the background and a date change can all come through here.
    Keep(StreakAfterOpening(*this, now.local.date));
    lastTime = now.local.date;
    // The calendar keeps the day too, on the same days the streak counts.
    RecordDayInSave(app().store(), now.local.date, kDayOpened);
}

void AchievementController::UpdateStreakOnNewDay() {
    // The local date changes only when the clock's second turns (midnights fall on whole
    // seconds, a zone changes between looks): the date is read once a second at most.
    if (app().paused()) return;
    const std::int64_t second = engine::FloorDiv(app().clock().Instant(), 1000);
    if (second == streakSecond_) return;
    streakSecond_ = second;
    if (app().clock().Today() != lastTime) UpdateStreak();
}

void AchievementController::OnApplicationPause(bool paused) {
    if (!paused) UpdateStreak();
}

AchievementController::RuleInputs AchievementController::ReadRuleInputs() const {
    RuleInputs inputs;
    inputs.store = app().store().revision();
    inputs.tags = app().tagChanges();
    inputs.notificationShown = NotificationScreenActive();
    inputs.counters = *this;
    return inputs;
}

void AchievementController::Update() {
    UpdateStreakOnNewDay();
    // The rules read only these: when none changed since the last check, the rules answer as
    // they did and asking them again would change nothing. What the check itself changes (an
    // unlock shown, a save written) is read again next frame.
    const RuleInputs inputs = ReadRuleInputs();
    if (checkedWith_ && *checkedWith_ == inputs) return;
    // The snapshot is stored as it was before the rules run. One taken afterwards would already
    // contain the check's own changes, and the next frame would skip them.
    checkedWith_ = inputs;
    UpdateAchievements();
}

void AchievementController::IncreasePressCount() {
    const std::string& kind = app().store().GetString(keys::kCurrentThing);
    Keep(CountTap(*this, kind), TapsKey(kind));
}

void AchievementController::IncreaseCompleteCount() {
    const std::string& kind = app().store().GetString(keys::kCurrentThing);
    Keep(CountCompletion(*this, kind), CompletionsKey(kind));
}

void AchievementController::IncreaseNotificationDotHighScore(std::int32_t notifAmount) {
    // Saved on every call, changed or not.
    Keep(RaiseDotRecord(*this, notifAmount), keys::kNotificationDotHighScore);
}

void AchievementController::UpdateAchievements() {
    const auto& store = app().store();
    // Once one call has put the notification screen up, later calls in the same pass return at
    // their first test, so the lowest index is shown first and the others wait.
    for (int i = 0; i < kCount; ++i)
        if (RuleHolds(i, *this, store)) CompleteAchievement(i);
}

bool AchievementController::NotificationScreenActive() const {
    return uic->achievementNotificationScreen->activeSelf();
}

void AchievementController::CompleteAchievement(int index) {
    CompleteAchievement(*achievements.at(static_cast<std::size_t>(index)));
}

void AchievementController::CompleteAchievement(engine::GameObject& achievement) {
    if (NotificationScreenActive()) return;  // shown one at a time; asked again next frame
    if (!achievement.CompareTag(Achievement::kCompletedTag)) {
        AchievementNotification(achievement);
        // The routine outlives this call, so it takes a Ref by value, which is kept in its own
        // frame, instead of the plain reference.
        StartRoutine(WaitUntilAchievementConfirmed(engine::Ref<engine::GameObject>(&achievement)),
                     "WaitUntilAchievementConfirmed");
        return;
    }
    ConfirmAchievement(achievement);
}

void AchievementController::AchievementNotification(engine::GameObject& achievedAchievement) {
    if (NotificationScreenActive()) {
        StartRoutine(AchievementQueue(engine::Ref<engine::GameObject>(&achievedAchievement)),
                     "AchievementQueue");
        return;
    }
    uic->ModifyAchievementNotifScreen(achievedAchievement);
}

engine::Routine AchievementController::AchievementQueue(
    engine::Ref<engine::GameObject> achievedAchievement) {
    engine::Until screenFree{[this] { return !NotificationScreenActive(); }};
    co_await screenFree;
    uic->ModifyAchievementNotifScreen(*achievedAchievement);
}

engine::Routine AchievementController::WaitUntilAchievementConfirmed(
    engine::Ref<engine::GameObject> achievement) {
    engine::Until confirmed{[this] { return achievementConfirmed; }};
    co_await confirmed;
    // Used up here, so that one confirmation cannot also complete the next achievement that waits.
    achievementConfirmed = false;
    achievement->GetComponent<Achievement>()->UpdateAchievementState(true);
}

void AchievementController::ConfirmAchievement(engine::GameObject& achievement) {
    Mark(achievement).color = kEarned;
    achievement.SetTag(Achievement::kCompletedTag);
}

void AchievementController::SetConfirmedTrue() {
    auto* screen = uic->achievementNotificationScreen.TryGet();
    // A confirmation counts only while the screen is visible and its animation has finished.
    // Otherwise an early press would leave the flag set for a later unlock.
    if (!screen || !screen->activeInHierarchy() ||
        screen->GetComponent<engine::Animation>()->IsPlaying())
        return;
    achievementConfirmed = true;
}

void AchievementController::ResetAllAchievements() {
    auto& store = app().store();
    if (auto* thing = thing_.TryGet()) thing->Reset();
    // Counted before the loop below clears the tags. With 50 entries, 49 completed stores 1 and
    // makes the rule at index 14 hold; 48 or 50 stores 0.
    int completed = 0;
    for (auto& achievement : achievements)
        completed += achievement->CompareTag(Achievement::kCompletedTag) ? 1 : 0;
    const int all = static_cast<int>(achievements.size());
    store.SetInt(keys::kResetAllAchievementAchieved, completed == all - 1 ? 1 : 0);
    Keep(ResetCounters(*this));
    // With dark mode still on, the discovery stays saved, so the rule at index 13 goes on holding
    // after the reset.
    if (store.GetInt(keys::kDarkmode) == 0) store.SetInt(keys::kDarkmodeDiscovered, 0);
    store.SetInt(keys::kResettedCompleteThing, 0);
    store.SetInt(keys::kShared, 0);
    for (auto& achievement : achievements) {
        Mark(*achievement).color = palette::kWhite;
        achievement->SetTag(Achievement::kOpenTag);
        achievement->GetComponent<Achievement>()->UpdateAchievementState(false);
    }
    uic->UpdateSilhouettes();
}

}  // namespace quillory
