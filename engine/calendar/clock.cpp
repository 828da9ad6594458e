#include "engine/calendar/clock.h"

#include <chrono>
#include <cmath>

#include "engine/calendar/date_text.h"
#include "engine/calendar/local_time.h"

namespace engine {

namespace {

int64_t Shifted(int64_t instant_ms, const ClockOffset& offset) {
    // Without whole days the wall time is never rebuilt, so the second pass of an hour that
    // repeats in autumn stays the second pass.
    if (offset.days != 0) instant_ms = InstantOf(AddDays(LocalTimeAt(instant_ms), offset.days));
    return instant_ms + offset.milliseconds;
}

bool HasBlank(std::string_view text) {
    return text.find_first_of(" \t\n\v\f\r") != std::string_view::npos;
}

}  // namespace

std::optional<ClockOffset> ParseClockOffset(std::string_view text) {
    if (text.size() < 2 || HasBlank(text)) return std::nullopt;
    const char unit = text.back();
    const std::optional<int32_t> count = ParseWholeNumber(text.substr(0, text.size() - 1));
    if (!count) return std::nullopt;
    ClockOffset offset;
    switch (unit) {
        case 'd':
            offset.days = *count;
            break;
        case 'h':
            offset.milliseconds = *count * int64_t{3'600'000};
            break;
        case 'm':
            offset.milliseconds = *count * int64_t{60'000};
            break;
        case 's':
            offset.milliseconds = *count * int64_t{1'000};
            break;
        default:
            return std::nullopt;
    }
    return offset;
}

Clock::~Clock() = default;

ClockReading Clock::Read() const {
    const int64_t instant = Instant();
    try {
        ClockReading reading{instant, LocalTimeAt(instant)};
        outOfRange_ = false;
        return reading;
    } catch (const DateRangeError&) {
        // Only the two ends of the calendar can be out of range; which one the sign tells.
        const bool late = instant > 0;
        const LocalDateTime end =
            late ? LocalDateTime{{kMaxYear, 12, 31}, 23, 59, 59, 999} : LocalDateTime{};
        if (!outOfRange_ && warn_) {
            warn_(std::string("the device clock is ") +
                  (late ? "past 9999-12-31" : "before 0001-01-01") + "; the game reads it as " +
                  FormatDate(end.date));
        }
        outOfRange_ = true;
        return {InstantOf(end), end};
    }
}

int64_t SystemClock::Instant() const {
    const int64_t now_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    return Shifted(now_ms, offset_);
}

void FakeClock::Advance(double seconds) {
    pending_ms_ += seconds * 1000.0;
    // The slack keeps sixty frames of 1/60 s at exactly one second despite rounding.
    const double whole = std::floor(pending_ms_ + 1e-6);
    instant_ms_ += static_cast<int64_t>(whole);
    pending_ms_ -= whole;
}

void FakeClock::Set(const LocalDateTime& now) {
    instant_ms_ = InstantOf(now);
    pending_ms_ = 0.0;
}

void FakeClock::Shift(const ClockOffset& offset) {
    instant_ms_ = Shifted(instant_ms_, offset);
}

}  // namespace engine
