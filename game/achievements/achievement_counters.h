#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/calendar/date.h"

namespace engine {
class Store;
}

namespace quillory {

// What the achievements count, as the save holds it: taps and completions per kind, the most
// dots that ever waited, and the daily streak. Each counter is saved under its own name. The
// rules below take these and give the next; the achievement controller only calls them.
struct AchievementCounters {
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
    std::int32_t daysInRowHighScore = 0;
    std::string lastTimeOpened;  // the date the streak was last counted

    bool operator==(const AchievementCounters&) const = default;

    // The one place the counters are read from and written to the save. Write saves what
    // differs from `before` (the counters as they were), so a counter never counted stays
    // absent, and the counter under `counted` (the one an event counted in) as it stands.
    static AchievementCounters Read(const engine::Store& store);
    void Write(engine::Store& store, const AchievementCounters& before,
               std::string_view counted = {}) const;
};

// One counted tap on the Thing, or one completion, for `kind`; a kind the counters do not know
// (the empty text included) counts nothing. A counter at the int maximum stays there.
AchievementCounters CountTap(const AchievementCounters& counters, std::string_view kind);
AchievementCounters CountCompletion(const AchievementCounters& counters, std::string_view kind);

// The saved names of the counters of taps and of completions of `kind` ("" for a kind the
// counters do not know).
std::string_view TapsKey(std::string_view kind);
std::string_view CompletionsKey(std::string_view kind);

// The dots waiting now raise the record; they never lower it.
AchievementCounters RaiseDotRecord(const AchievementCounters& counters, std::int32_t dots);

// The streak when the game is opened (or found open) on `today`: the day after the last count
// adds one, a missed day starts over at 1, the same day or a date turned back keep it; a stored
// streak below 1 reads as 1, and without a readable last date it starts at 1. Days are counted
// on the calendar, so the nights the clocks change are one day like any other. Today becomes
// the last date, and the record follows the streak.
AchievementCounters StreakAfterOpening(const AchievementCounters& counters,
                                       const engine::LocalDate& today);

// The full reset: every counter 0, the streak and its record 1; the last date stays.
AchievementCounters ResetCounters(const AchievementCounters& counters);

inline constexpr int kAchievementCount = 50;

// Whether rule `index` (0 to 49) asks for its achievement, from these counters and the saved
// flags and run in `store`.
bool RuleHolds(int index, const AchievementCounters& counters, const engine::Store& store);

}  // namespace quillory
