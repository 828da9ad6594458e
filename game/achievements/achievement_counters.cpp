/*
 * Holds the arithmetic of the achievement counters and the table of rules that reads them. The
 * counting functions take a set of counters and return a changed copy, so the caller decides when
 * to save; Write then stores only what differs, plus the key an event names. One table ties each
 * saved key to its field and serves loading, saving and the lookup by kind. RuleHolds answers one
 * rule from the counters and the store and changes neither.
 */
#include "game/achievements/achievement_counters.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "engine/calendar/date_text.h"
#include "engine/store/store.h"
#include "game/core/saved_keys.h"

namespace quillory {

namespace {

using Counter = std::int32_t AchievementCounters::*;
using C = AchievementCounters;

// The counters each saved under its own name, the fourteen per kind first in kind order.
struct SavedCounter {
    // The name in the save. Changing one cuts the counter off from values already saved under it.
    const char* key;
    // A pointer to the member, so that one loop can read or write the same field in any set of
    // counters.
    Counter field;
};
// The order matters: CounterFor reaches the first fourteen rows by position, seven for taps and
// then seven for completions, both in the order of kCountedKinds. A new kind has to be added to
// both halves and to that list, and the offsets below moved to match.
constexpr std::array<SavedCounter, 17> kSavedCounters{{
    {"timesWinePressed", &C::timesWinePressed},
    {"timesHeartPressed", &C::timesHeartPressed},
    {"timesButterflyPressed", &C::timesButterflyPressed},
    {"timesKimonPressed", &C::timesKimonPressed},
    {"timesFlowerPressed", &C::timesFlowerPressed},
    {"timesEggPressed", &C::timesEggPressed},
    {"timesCakePressed", &C::timesCakePressed},
    {"timesWineCompleted", &C::timesWineCompleted},
    {"timesHeartCompleted", &C::timesHeartCompleted},
    {"timesButterflyCompleted", &C::timesButterflyCompleted},
    {"timesKimonCompleted", &C::timesKimonCompleted},
    {"timesFlowerCompleted", &C::timesFlowerCompleted},
    {"timesEggCompleted", &C::timesEggCompleted},
    {"timesCakeCompleted", &C::timesCakeCompleted},
    {keys::kNotificationDotHighScore, &C::notificationDotHighScore},
    {keys::kDaysInRow, &C::daysInRow},
    {keys::kDaysInRowHighScore, &C::daysInRowHighScore},
}};
constexpr std::size_t kPerKind = 14;
constexpr std::size_t kTapsFirst = 0;
constexpr std::size_t kCompletionsFirst = 7;

// The kinds the counters know, in counter order; "wine" is counted but earns nothing.
constexpr std::array<std::string_view, 7> kCountedKinds{"wine",   "heart", "butterfly", "kimon",
                                                        "flower", "egg",   "cake"};

// The counter of `kind` among the seven from `first`, or null for a kind not counted.
const SavedCounter* CounterFor(std::string_view kind, std::size_t first) {
    const auto* found = std::find(kCountedKinds.begin(), kCountedKinds.end(), kind);
    if (found == kCountedKinds.end()) return nullptr;
    // "butterfly" is at position 2, so its taps are row 0 + 2 = 2 and its completions row 7 + 2 =
    // 9.
    return &kSavedCounters[first + static_cast<std::size_t>(found - kCountedKinds.begin())];
}

AchievementCounters CountFor(const AchievementCounters& counters, std::string_view kind,
                             std::size_t first) {
    AchievementCounters next = counters;
    const SavedCounter* counter = CounterFor(kind, first);
    // A kind outside the list is no error; the copy goes back unchanged.
    if (counter == nullptr) return next;
    std::int32_t& value = next.*counter->field;
    // A counter only grows; one read from an edited save at the top stays there.
    if (value < std::numeric_limits<std::int32_t>::max()) ++value;
    return next;
}

// What each rule asks of the counters and the save.
enum class Test { Always, AtLeast, KeyIsOne, LongWait, LongWaitComplete, DarkHeart };
// Only the fields that the test uses are filled in: counter and threshold for AtLeast, key for
// KeyIsOne. The other tests name their keys in RuleHolds and leave these at their defaults.
struct Rule {
    Test test;
    Counter counter = nullptr;
    std::int32_t threshold = 0;
    const char* key = nullptr;
};
constexpr Rule AtLeast(Counter counter, std::int32_t threshold) {
    return {Test::AtLeast, counter, threshold, nullptr};
}
constexpr Rule KeyIsOne(const char* key) {
    return {Test::KeyIsOne, nullptr, 0, key};
}

// The fifty rules, in the order of the achievements screen.
constexpr std::array<Rule, kAchievementCount> kRules{{
    {Test::Always},                                // 0
    AtLeast(&C::timesHeartCompleted, 1),           // 1
    AtLeast(&C::timesButterflyCompleted, 1),       // 2
    AtLeast(&C::timesKimonCompleted, 1),           // 3
    AtLeast(&C::timesFlowerCompleted, 1),          // 4
    AtLeast(&C::timesEggCompleted, 1),             // 5
    AtLeast(&C::timesCakeCompleted, 1),            // 6
    AtLeast(&C::timesHeartPressed, 10),            // 7
    AtLeast(&C::timesButterflyPressed, 50),        // 8
    AtLeast(&C::timesFlowerPressed, 10),           // 9
    AtLeast(&C::timesKimonPressed, 92),            // 10
    AtLeast(&C::timesHeartPressed, 100),           // 11
    AtLeast(&C::timesHeartPressed, 1000),          // 12
    KeyIsOne(keys::kDarkmodeDiscovered),           // 13
    KeyIsOne(keys::kResetAllAchievementAchieved),  // 14
    {Test::LongWait},                              // 15
    {Test::LongWaitComplete},                      // 16
    AtLeast(&C::timesHeartCompleted, 2),           // 17
    AtLeast(&C::notificationDotHighScore, 3),      // 18
    AtLeast(&C::timesEggPressed, 10),              // 19
    AtLeast(&C::timesButterflyPressed, 100),       // 20
    AtLeast(&C::timesKimonPressed, 250),           // 21
    AtLeast(&C::notificationDotHighScore, 5),      // 22
    AtLeast(&C::timesHeartPressed, 10000),         // 23
    AtLeast(&C::timesKimonCompleted, 2),           // 24
    {Test::DarkHeart},                             // 25
    AtLeast(&C::timesFlowerPressed, 250),          // 26
    AtLeast(&C::notificationDotHighScore, 7),      // 27
    AtLeast(&C::timesFlowerCompleted, 5),          // 28
    AtLeast(&C::timesEggCompleted, 3),             // 29
    AtLeast(&C::timesCakeCompleted, 2),            // 30
    AtLeast(&C::timesCakePressed, 100),            // 31
    AtLeast(&C::timesButterflyPressed, 1000),      // 32
    AtLeast(&C::timesKimonPressed, 2917),          // 33
    AtLeast(&C::timesHeartCompleted, 5),           // 34
    AtLeast(&C::timesButterflyCompleted, 2),       // 35
    AtLeast(&C::timesEggPressed, 500),             // 36
    AtLeast(&C::timesHeartCompleted, 10),          // 37
    AtLeast(&C::timesKimonCompleted, 3),           // 38
    AtLeast(&C::timesCakePressed, 1000),           // 39
    AtLeast(&C::timesEggPressed, 1000),            // 40
    AtLeast(&C::timesFlowerPressed, 500),          // 41
    AtLeast(&C::notificationDotHighScore, 10),     // 42
    AtLeast(&C::daysInRowHighScore, 7),            // 43
    AtLeast(&C::timesCakePressed, 5000),           // 44
    AtLeast(&C::timesFlowerPressed, 1000),         // 45
    AtLeast(&C::notificationDotHighScore, 20),     // 46
    AtLeast(&C::daysInRowHighScore, 30),           // 47
    KeyIsOne(keys::kResettedCompleteThing),        // 48
    KeyIsOne(keys::kShared),                       // 49
}};

}  // namespace

AchievementCounters AchievementCounters::Read(const engine::Store& store) {
    AchievementCounters counters;
    // The table drives the loading, so a counter added there is read and written without a change
    // here or in Write.
    for (const auto& counter : kSavedCounters) counters.*counter.field = store.GetInt(counter.key);
    counters.lastTimeOpened = store.GetString(keys::kLastTimeOpened);
    return counters;
}

// `before` must be the values the save already holds, since a field equal to it is skipped. The
// counter named by `counted` is written even when equal, as happens when a tap finds it already at
// its maximum.
void AchievementCounters::Write(engine::Store& store, const AchievementCounters& before,
                                std::string_view counted) const {
    for (const auto& counter : kSavedCounters)
        if (before.*counter.field != this->*counter.field || counted == counter.key)
            store.SetInt(counter.key, this->*counter.field);
    if (before.lastTimeOpened != lastTimeOpened)
        store.SetString(keys::kLastTimeOpened, lastTimeOpened);
}

std::string_view TapsKey(std::string_view kind) {
    const SavedCounter* counter = CounterFor(kind, kTapsFirst);
    return counter ? counter->key : "";
}

std::string_view CompletionsKey(std::string_view kind) {
    const SavedCounter* counter = CounterFor(kind, kCompletionsFirst);
    return counter ? counter->key : "";
}

AchievementCounters CountTap(const AchievementCounters& counters, std::string_view kind) {
    return CountFor(counters, kind, kTapsFirst);
}

AchievementCounters CountCompletion(const AchievementCounters& counters, std::string_view kind) {
    return CountFor(counters, kind, kCompletionsFirst);
}

// The record only rises: with 5 kept, 3 dots leave it at 5 and 7 dots raise it to 7.
AchievementCounters RaiseDotRecord(const AchievementCounters& counters, std::int32_t dots) {
    AchievementCounters next = counters;
    next.notificationDotHighScore = std::max(counters.notificationDotHighScore, dots);
    return next;
}

// Compares today with the last opening. With a streak of 4 last opened on 1 March, opening on 2
// March gives 5, again on 1 March leaves 4, and on 3 March starts over at 1.
AchievementCounters StreakAfterOpening(const AchievementCounters& counters,
                                       const engine::LocalDate& today) {
    AchievementCounters next = counters;
    // Today counts as a day, so a saved streak of zero or less is lifted to 1 before the gap is
    // looked at.
    next.daysInRow = std::max(counters.daysInRow, 1);
    if (const auto last = engine::ParseDate(counters.lastTimeOpened)) {
        const int days = engine::DaysBetween(*last, today);
        if (days == 1)
            next.daysInRow = next.daysInRow < std::numeric_limits<std::int32_t>::max()
                                 ? next.daysInRow + 1
                                 : next.daysInRow;
        else if (days >= 2)
            next.daysInRow = 1;
        // The same day, or the device date turned back: the streak stays.
    } else {
        next.daysInRow = 1;  // the first start, or a date that does not read
    }
    // Stored on every path, even when today is earlier than the last date, so the next gap is
    // measured from this opening. The text must be one that ParseDate reads, or the next opening
    // starts the streak over.
    next.lastTimeOpened = engine::FormatDate(today);
    // Taken after the streak is settled, so the record is never below the current streak, and a
    // streak that starts over does not lower it.
    next.daysInRowHighScore = std::max(counters.daysInRowHighScore, next.daysInRow);
    return next;
}

AchievementCounters ResetCounters(const AchievementCounters& counters) {
    AchievementCounters next;
    // Covers the taps and completions only; the three counters after them in the table are set by
    // hand below because two of them restart at 1.
    for (std::size_t i = 0; i < kPerKind; ++i) next.*kSavedCounters[i].field = 0;
    next.notificationDotHighScore = 0;
    // The day of the reset is itself the first day of the new streak.
    next.daysInRow = 1;
    next.daysInRowHighScore = 1;
    // The date is kept so that opening again tomorrow finds a gap of one day and raises the streak
    // to 2. Without a readable date it would start at 1 again.
    next.lastTimeOpened = counters.lastTimeOpened;
    return next;
}

bool RuleHolds(int index, const AchievementCounters& counters, const engine::Store& store) {
    // Throws for an index outside the table instead of reading past it.
    const Rule& rule = kRules.at(static_cast<std::size_t>(index));
    switch (rule.test) {
        case Test::Always:
            return true;
        case Test::AtLeast:
            // The counters used by these rules do not fall outside a reset, so a rule once met
            // goes on holding. For streaks the table names the record, not the current streak, for
            // the same reason.
            return counters.*rule.counter >= rule.threshold;
        case Test::KeyIsOne:
            return store.GetInt(rule.key) == 1;
        case Test::LongWait:
            // The chosen number of days can change later, so a saved 1 for this achievement keeps
            // the rule true after the wait itself no longer qualifies.
            return store.GetInt(keys::kDays) >= 50 || store.GetInt("Achievement15") == 1;
        case Test::LongWaitComplete:
            // Both halves must hold at the same moment: a finished wait of 49 days does not count,
            // nor does one of 50 that is still running. The saved 1 again outlasts the moment.
            return (store.GetInt(keys::kThingComplete) == 1 && store.GetInt(keys::kDays) >= 50) ||
                   store.GetInt("Achievement16") == 1;
        // The four conditions describe a passing state of the main screen: a completed heart, with
        // dark mode enabled and not switched since entering. The saved 1 is tested first and
        // settles the answer once it is there.
        case Test::DarkHeart:
            return store.GetInt("Achievement25") == 1 ||
                   (store.GetInt(keys::kDarkModeSwitchedSinceEntering) == 0 &&
                    store.GetInt(keys::kThingComplete) == 1 &&
                    store.GetString(keys::kCurrentThing) == "heart" &&
                    store.GetInt(keys::kDarkmodeEnabled) == 1);
    }
    // Each named test returns inside the switch, so this is reached only by a value outside the
    // enum.
    return false;
}

}  // namespace quillory
