#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar/date.h"

namespace engine {

// How far a player moved the device clock: first whole calendar days (the same wall time that
// many days later), then real time.
struct ClockOffset {
    int days = 0;
    int64_t milliseconds = 0;

    friend bool operator==(const ClockOffset&, const ClockOffset&) = default;
};

// "+3d", "-1d", "+2h", "-30m", "+10s" (the sign may be left out): a count within int32 and one
// unit. Days are calendar days; hours, minutes and seconds are real time.
std::optional<ClockOffset> ParseClockOffset(std::string_view text);

// One look at the device clock: the true instant and the wall time it shows.
struct ClockReading {
    int64_t instant_ms = 0;  // milliseconds since 1970-01-01T00:00:00 UTC
    LocalDateTime local;
};

// The device clock as the game sees it: the true instant, and the local wall time it shows in
// the process's time zone (TZ). The wall time alone cannot tell the two passes of an hour that
// repeats in autumn apart, nor a flight west from a clock turned back; the instant can.
class Clock {
public:
    virtual ~Clock();
    // The true instant, in milliseconds since 1970-01-01T00:00:00 UTC.
    virtual int64_t Instant() const = 0;

    // The instant and its wall time, held within the calendar's years 1..9999: a device clock
    // beyond either end reads as that end (9999-12-31T23:59:59.999 or 0001-01-01T00:00:00),
    // and says so once through the warning handler until it is back within the range.
    ClockReading Read() const;
    LocalDateTime Now() const { return Read().local; }
    LocalDate Today() const { return Now().date; }

    void SetWarningHandler(std::function<void(const std::string&)> handler) {
        warn_ = std::move(handler);
    }

private:
    std::function<void(const std::string&)> warn_;
    mutable bool outOfRange_ = false;
};

// The system clock moved by a fixed offset, so a player can try the game across days.
class SystemClock final : public Clock {
public:
    explicit SystemClock(ClockOffset offset = {}) : offset_(offset) {}
    int64_t Instant() const override;

private:
    ClockOffset offset_;
};

// A clock that only moves when told to. It holds an instant, so moving it across a
// daylight-saving change shows the wall time the device would show.
class FakeClock final : public Clock {
public:
    explicit FakeClock(const LocalDateTime& start) { Set(start); }
    int64_t Instant() const override { return instant_ms_; }

    // Real time passing, as game time does; fractions of a millisecond add up over calls.
    void Advance(double seconds);
    // The player sets the device clock to a wall time (resolved as described in local_time.h).
    void Set(const LocalDateTime& now);
    // The player moves the device clock by an offset.
    void Shift(const ClockOffset& offset);
    // The device at a given instant (a test standing in the second pass of a repeated hour).
    void SetInstant(int64_t instant_ms) {
        instant_ms_ = instant_ms;
        pending_ms_ = 0.0;
    }

private:
    int64_t instant_ms_ = 0;
    double pending_ms_ = 0.0;
};

}  // namespace engine
