#include "game/core/saved_ranges.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/calendar/date.h"
#include "engine/store/store.h"
#include "game/core/saved_keys.h"
#include "game/core/thing_kinds.h"

namespace quillory {

namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

std::vector<SavedRange> IntRanges() {
    // Keys that read as "at least 1" keep 0 too: a zero and an absent key are the same state.
    std::vector<SavedRange> ranges = {
        {keys::kFirstTime, 0, 1},
        {keys::kDays, 0, MaxWaitDays()},
        {keys::kTimesButtonPressed, 0, kMaxInt},
        {keys::kThingComplete, 0, 1},
        {keys::kDaysSinceLast, 0, kMaxInt},
        {keys::kDarkmode, 0, 1},
        {keys::kDarkmodeEnabled, 0, 1},
        {keys::kDarkmodeDiscovered, 0, 1},
        {keys::kDarkModeSwitchedSinceEntering, 0, kMaxInt},
        {keys::kAppOpenedBefore, 0, 1},
        {keys::kRateMessageDismissed, 0, 1},
        {keys::kDaysInRow, 0, kMaxInt},
        {keys::kDaysInRowHighScore, 0, kMaxInt},
        {keys::kNotificationDotHighScore, 0, kMaxInt},
        {keys::kResettedCompleteThing, 0, 1},
        {keys::kResetAllAchievementAchieved, 0, 1},
        {keys::kShared, 0, 1},
        {keys::kSoundOff, 0, 1},
        {keys::kReminderOff, 0, 1},
        {keys::kReducedMotion, 0, 1},
        {keys::kMinigameIntrosSeen, 0, (1 << kThingKinds.size()) - 1},
    };
    static const char* const kKinds[] = {"Wine",   "Heart", "Butterfly", "Kimon",
                                         "Flower", "Egg",   "Cake"};
    for (const char* kind : kKinds) {
        ranges.push_back({std::string("times") + kind + "Pressed", 0, kMaxInt});
        ranges.push_back({std::string("times") + kind + "Completed", 0, kMaxInt});
    }
    return ranges;
}

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

}  // namespace

std::int32_t MaxWaitDays() {
    return static_cast<std::int32_t>(engine::DaysSinceEpoch({engine::kMaxYear, 12, 31}) -
                                     engine::DaysSinceEpoch({engine::kMinYear, 1, 1}));
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    if (sum > kMaxInt) return kMaxInt;
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

int MendSavedNumbers(engine::Store& store, const std::function<void(const std::string&)>& warn) {
    int mended = 0;
    for (const SavedRange& range : IntRanges()) {
        const std::int32_t value = store.GetInt(range.key);
        if (value >= range.min && value <= range.max) continue;
        const std::int32_t fixed = value < range.min ? range.min : range.max;
        store.SetInt(range.key, fixed);
        warn("saved " + range.key + " = " + std::to_string(value) + " is outside " +
             std::to_string(range.min) + ".." + std::to_string(range.max) + "; using " +
             std::to_string(fixed));
        ++mended;
    }
    // The stage: a whole number from 1. Only a present float is looked at, so a fresh save
    // stays fresh.
    for (const auto& [key, value] : store.Snapshot()) {
        if (key != keys::kN) continue;
        const float* stage = std::get_if<float>(&value);
        if (!stage) break;
        float fixed = *stage;
        if (!std::isfinite(fixed) || fixed < 1.0f)
            fixed = 1.0f;
        else
            fixed = std::trunc(fixed);
        if (fixed == *stage) break;
        store.SetFloat(keys::kN, fixed);
        warn("saved n = " + Number(*stage) + " is no stage; using " + Number(fixed));
        ++mended;
        break;
    }
    return mended;
}

}  // namespace quillory
