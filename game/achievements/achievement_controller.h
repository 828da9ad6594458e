#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calendar/date.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/achievements/achievement_counters.h"
#include "game/core/achievements.h"

namespace engine {
class GameObject;
class Store;
}  // namespace engine

namespace quillory {

class Thing;
class UIController;

// The fifty achievements of the main scene: the counters of taps, completions, waiting dots and
// daily streaks that feed them, the rules checked every frame, and the unlock that the
// notification screen shows until the player confirms it. Its counters are the saved ones (the
// plain value the rules read); what it adds is the scene: the entries, the notification.
class AchievementController : public Achievements, public AchievementCounters {
public:
    static constexpr int kCount = kAchievementCount;

    std::vector<engine::Ref<engine::GameObject>> achievements;  // set in the scene, rule order
    engine::Ref<UIController> uic;
    bool achievementConfirmed = false;
    engine::LocalDate lastTime{};

    void Start() override;
    void Update() override;
    // Back from the background: a new day counts for the streak as a start does.
    void OnApplicationPause(bool paused) override;

    // Events reported by the main screen and the Thing.
    void IncreasePressCount() override;
    void IncreaseCompleteCount() override;
    void IncreaseNotificationDotHighScore(std::int32_t notifAmount) override;
    // Throws every achievement and counter away and starts the Thing over; bound to the
    // confirmed full-reset control.
    void ResetAllAchievements() override;
    const std::vector<engine::Ref<engine::GameObject>>& Entries() const override {
        return achievements;
    }

    // The rules, checked in index order once per frame.
    void UpdateAchievements();
    // Asks for the achievement at `index` (0 to 49): shown until confirmed when not yet
    // earned, else given its earned look. Anything that earns an achievement outside the
    // per-frame rules (sharing, for one) calls this.
    void CompleteAchievement(int index);
    void CompleteAchievement(engine::GameObject& achievement);

    // The notification: shows it (waiting while another is up), completes it on confirmation.
    void AchievementNotification(engine::GameObject& achievedAchievement);
    engine::Routine AchievementQueue(engine::Ref<engine::GameObject> achievedAchievement);
    engine::Routine WaitUntilAchievementConfirmed(engine::Ref<engine::GameObject> achievement);
    // The earned look: the completion mark tinted, the tag "C".
    void ConfirmAchievement(engine::GameObject& achievement);
    // The player's confirmation, bound to the notification screen's controls.
    void SetConfirmedTrue();

private:
    AchievementCounters& counters() { return *this; }
    engine::Ref<Thing> thing_;  // the full reset starts it over
    // The counters changed by a rule, kept and saved (with the one an event counted in).
    void Keep(const AchievementCounters& next, std::string_view counted = {});
    // The streak for today, when the game starts or finds itself open on another day.
    void UpdateStreak();
    void UpdateStreakOnNewDay();
    std::int64_t streakSecond_ = 0;  // the clock's second when the date was last looked at
    bool NotificationScreenActive() const;

    // Everything the rules and the unlock read: the save, the entries' tags, whether the
    // notification screen is up, the counters.
    struct RuleInputs {
        std::uint64_t store = 0;
        std::uint64_t tags = 0;
        bool notificationShown = false;
        AchievementCounters counters;
        bool operator==(const RuleInputs&) const = default;
    };
    RuleInputs ReadRuleInputs() const;
    std::optional<RuleInputs> checkedWith_;
};

}  // namespace quillory
