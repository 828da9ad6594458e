#pragma once

#include <cstdint>

#include "engine/calendar/date.h"

// Conversions between wall-clock readings and instants in the process's current time zone
// (TZ). An instant is milliseconds since 1970-01-01T00:00:00 UTC.
//
// Wall times that do not name exactly one instant are resolved the same way everywhere:
// - a wall time in the gap when the clocks spring forward is read with the offset in force
//   before the change, so it lands as far after the change as it was into the gap
//   (Berlin: 02:30 on the spring-forward night is the instant shown as 03:30);
// - a wall time that occurs twice when the clocks fall back is the earlier of the two
//   (still on summer time).
namespace engine {

// value / divisor rounded down (divisor > 0), for instants before 1970 too: the whole second
// an instant falls in is FloorDiv(instant_ms, 1000).
int64_t FloorDiv(int64_t value, int64_t divisor);

int64_t InstantOf(const LocalDateTime& time);
// Throws DateRangeError when the instant's local date is outside years 1..9999.
LocalDateTime LocalTimeAt(int64_t instant_ms);

// Real elapsed milliseconds between two wall-clock readings: midnight to midnight across the
// spring-forward night in Berlin is 23 hours.
int64_t MillisecondsBetween(const LocalDateTime& from, const LocalDateTime& to);

}  // namespace engine
