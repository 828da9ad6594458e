#include "engine/calendar/local_time.h"

#include <ctime>
#include <string>

#include "engine/calendar/civil.h"

namespace engine {

namespace {

constexpr int64_t kSecondsPerDay = 86'400;

// Seconds since 1970 of a wall reading taken as if it were UTC.
int64_t WallSeconds(int64_t year, int month, int day, int hour, int minute, int second) {
    return civil::DaysFromCivil(year, month, day) * kSecondsPerDay + (hour * 60 + minute) * 60 +
           second;
}

bool ToLocalTm(int64_t unix_seconds, std::tm& out) {
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    return localtime_r(&t, &out) != nullptr;
}

// Local time minus UTC at an instant. An instant the C library cannot convert counts as UTC.
int64_t UtcOffsetAt(int64_t unix_seconds) {
    std::tm local{};
    if (!ToLocalTm(unix_seconds, local)) return 0;
    return WallSeconds(local.tm_year + int64_t{1900}, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec) -
           unix_seconds;
}

}  // namespace

int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

int64_t InstantOf(const LocalDateTime& time) {
    if (!IsValid(time)) throw DateRangeError("not a valid local date and time");
    const int64_t wall = WallSeconds(time.date.year, time.date.month, time.date.day, time.hour,
                                     time.minute, time.second);
    // Zones change their offset at most once within a day either side, so the offsets a day
    // before and a day after are the only candidates.
    const int64_t before = UtcOffsetAt(wall - kSecondsPerDay);
    const int64_t after = UtcOffsetAt(wall + kSecondsPerDay);
    int64_t seconds = wall - before;  // also the gap's resolution: see the header
    if (UtcOffsetAt(seconds) != before && UtcOffsetAt(wall - after) == after) {
        seconds = wall - after;
    }
    return seconds * 1000 + time.millisecond;
}

LocalDateTime LocalTimeAt(int64_t instant_ms) {
    const int64_t seconds = FloorDiv(instant_ms, 1000);
    std::tm local{};
    const int64_t year = ToLocalTm(seconds, local) ? local.tm_year + int64_t{1900} : 0;
    if (year < kMinYear || year > kMaxYear) {
        throw DateRangeError("instant " + std::to_string(instant_ms) +
                             " ms is outside the local years 1..9999");
    }
    LocalDateTime time;
    time.date = {static_cast<int>(year), local.tm_mon + 1, local.tm_mday};
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    // A leap second (only in "right/" zones) reads as the last second of its minute.
    time.second = local.tm_sec < 60 ? local.tm_sec : 59;
    time.millisecond = static_cast<int>(instant_ms - seconds * 1000);
    return time;
}

int64_t MillisecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return InstantOf(to) - InstantOf(from);
}

}  // namespace engine
