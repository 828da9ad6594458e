#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/calendar/date.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/core/achievements.h"

namespace engine {
class GameObject;
class Store;
}  // namespace engine

namespace quillory {

class UIController;

// The fifty achievements of the main scene: the counters of taps, completions, waiting dots and
// daily streaks that feed them, the rules checked every frame, and the unlock that the
// notification screen shows until the player confirms it.
class AchievementController : public Achievements {
public:
    static constexpr int kCount = 50;

    std::vector<engine::Ref<engine::GameObject>> achievements;  // set in the scene, rule order
    engine::Ref<UIController> uic;
    bool achievementConfirmed = false;
    std::int32_t timesWinePressed = 0;
    std::int32_t timesHeartPressed = 0;
    std::int32_t timesButterflyPressed = 0;
    std::int32_t timesKimonPressed = 0;
    std::int32_t timesFlowerPressed = 0;
    std::int32_t timesEggPressed = 0;
    std::int32_t timesCakePressed = 0;
    std::int32_t timesWineCompleted = 0;
    std::int32_t timesHeartCompleted = 0;
    std::int32_t timesButterflyCompleted = 0;
    std::int32_t timesKimonCompleted = 0;
    std::int32_t timesFlowerCompleted = 0;
    std::int32_t timesEggCompleted = 0;
    std::int32_t timesCakeCompleted = 0;
    std::int32_t notificationDotHighScore = 0;
    std::int32_t daysInRow = 1;
    engine::LocalDate lastTime{};
    std::int32_t daysInRowHighScore = 0;

    void Start() override;
    void Update() override;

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
    // Whether rule `index` (0 to 49) asks for its achievement, from these counters and the
    // saved flags in `store`.
    bool RuleHolds(int index, const engine::Store& store) const;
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
    void LoadCounters();
    // Adds one to the counter of the current kind among the seven from `first` (the taps or
    // the completions) and saves it; a kind the counters do not know counts nothing.
    void CountForCurrentKind(std::size_t first);
    void UpdateStreak();
    bool NotificationScreenActive() const;

    // Everything the rules and the unlock read: the save, the entries' tags, whether the
    // notification screen is up, the counters (the fifteen saved ones and the best streak).
    struct RuleInputs {
        std::uint64_t store = 0;
        std::uint64_t tags = 0;
        bool notificationShown = false;
        std::array<std::int32_t, 16> counters{};
        bool operator==(const RuleInputs&) const = default;
    };
    RuleInputs ReadRuleInputs() const;
    std::optional<RuleInputs> checkedWith_;
};

}  // namespace quillory
