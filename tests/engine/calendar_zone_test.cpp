#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/calendar/clock.h"
#include "engine/calendar/date_text.h"
#include "engine/calendar/local_time.h"
#include "tests/engine/calendar_test_print.h"
#include "tests/scoped_zone.h"

namespace engine {
namespace {

constexpr int64_t kMinute = 60'000;
constexpr int64_t kHour = 60 * kMinute;


LocalDateTime At(const char* text) {
    const std::optional<LocalDateTime> time = ParseDateTime(text);
    if (!time) throw std::invalid_argument(std::string("bad time in test: ") + text);
    return *time;
}

LocalDate Day(const char* text) {
    const std::optional<LocalDate> date = ParseDate(text);
    if (!date) throw std::invalid_argument(std::string("bad date in test: ") + text);
    return *date;
}

TEST(CalendarZone, ADaylightSavingDayIsOneCalendarDayOfItsRealLength) {
    struct Case {
        const char* zone;
        const char* day;
        int64_t real_length;
    };
    const Case cases[] = {
        {"Europe/Berlin", "2025-03-30", 23 * kHour},
        {"Europe/Berlin", "2025-10-26", 25 * kHour},
        {"Europe/Berlin", "2025-06-01", 24 * kHour},
        {"America/New_York", "2025-03-09", 23 * kHour},
        {"America/New_York", "2025-11-02", 25 * kHour},
        {"Australia/Lord_Howe", "2025-10-05", 23 * kHour + 30 * kMinute},
        {"Australia/Lord_Howe", "2025-04-06", 24 * kHour + 30 * kMinute},
        // Havana springs forward at midnight itself: the day's midnight does not exist.
        {"America/Havana", "2025-03-08", 24 * kHour},
        {"America/Havana", "2025-03-09", 23 * kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.day);
        ScopedZone zone(c.zone);
        const LocalDate day = Day(c.day);
        const LocalDate next = AddDays(day, 1);
        EXPECT_EQ(DaysBetween(day, next), 1);
        EXPECT_EQ(MillisecondsBetween({day}, {next}), c.real_length);
    }
}

TEST(CalendarZone, AddingDaysKeepsTheWallTimeAcrossAChange) {
    struct Case {
        const char* zone;
        const char* from;
        int days;
        const char* to;
        int64_t real_elapsed;
    };
    const Case cases[] = {
        {"Europe/Berlin", "2025-03-29T12:00:00", 1, "2025-03-30T12:00:00", 23 * kHour},
        {"Europe/Berlin", "2025-10-25T09:15:00", 2, "2025-10-27T09:15:00", 49 * kHour},
        {"America/New_York", "2025-11-01T20:00:00", 1, "2025-11-02T20:00:00", 25 * kHour},
        {"America/New_York", "2025-03-10T01:00:00", -1, "2025-03-09T01:00:00", -23 * kHour},
        {"Australia/Lord_Howe", "2025-10-04T12:00:00", 1, "2025-10-05T12:00:00",
         23 * kHour + 30 * kMinute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.from + " + " + std::to_string(c.days) + "d");
        ScopedZone zone(c.zone);
        const LocalDateTime to = AddDays(At(c.from), c.days);
        EXPECT_EQ(to, At(c.to));
        EXPECT_EQ(MillisecondsBetween(At(c.from), to), c.real_elapsed);
        EXPECT_EQ(DaysBetween(At(c.from).date, to.date), c.days);
    }
}

TEST(CalendarZone, SkippedAndRepeatedWallTimesResolveConsistently) {
    // A skipped wall time lands as far after the change as it was into the gap; a repeated one
    // is its first pass. Either way the wall time an hour earlier, outside the change, is one
    // real hour earlier.
    struct Case {
        const char* zone;
        const char* wall;
        const char* shown;
        const char* hour_earlier;
    };
    const Case cases[] = {
        {"Europe/Berlin", "2025-03-30T02:30:00", "2025-03-30T03:30:00", "2025-03-30T01:30:00"},
        {"Europe/Berlin", "2025-10-26T02:30:00", "2025-10-26T02:30:00", "2025-10-26T01:30:00"},
        {"America/New_York", "2025-03-09T02:30:00", "2025-03-09T03:30:00", "2025-03-09T01:30:00"},
        {"America/New_York", "2025-11-02T01:30:00", "2025-11-02T01:30:00", "2025-11-02T00:30:00"},
        {"Australia/Lord_Howe", "2025-10-05T02:15:00", "2025-10-05T02:45:00",
         "2025-10-05T01:15:00"},
        {"Australia/Lord_Howe", "2025-04-06T01:45:00", "2025-04-06T01:45:00",
         "2025-04-06T00:45:00"},
        {"America/Havana", "2025-03-09T00:30:00", "2025-03-09T01:30:00", "2025-03-08T23:30:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.wall);
        ScopedZone zone(c.zone);
        EXPECT_EQ(LocalTimeAt(InstantOf(At(c.wall))), At(c.shown));
        EXPECT_EQ(MillisecondsBetween(At(c.hour_earlier), At(c.wall)), kHour);
    }
}

TEST(CalendarZone, InstantsAreUtcMillisecondsAndStayInsideTheYearRange) {
    ScopedZone berlin("Europe/Berlin");
    EXPECT_EQ(InstantOf(At("2027-03-01T09:00:00")), int64_t{1'803'888'000} * 1000);
    EXPECT_EQ(LocalTimeAt(int64_t{1'803'888'000} * 1000 - 1),
              (LocalDateTime{{2027, 3, 1}, 8, 59, 59, 999}));

    ScopedZone utc("UTC");
    const LocalDateTime first{{1, 1, 1}};
    const LocalDateTime last{{9999, 12, 31}, 23, 59, 59, 999};
    EXPECT_EQ(LocalTimeAt(InstantOf(first)), first);
    EXPECT_EQ(LocalTimeAt(InstantOf(last)), last);
    EXPECT_THROW(LocalTimeAt(InstantOf(first) - 1), DateRangeError);
    EXPECT_THROW(LocalTimeAt(InstantOf(last) + 1), DateRangeError);
}

TEST(CalendarClock, FakeClockAdvancesInRealTimeAcrossChanges) {
    struct Case {
        const char* zone;
        const char* start;
        double step_seconds;
        int steps;
        LocalDateTime expected;
    };
    const Case cases[] = {
        {"Europe/Berlin", "2025-03-30T01:59:59", 1.0, 1, {{2025, 3, 30}, 3}},
        {"Europe/Berlin", "2025-03-29T12:00:00", 86'400.0, 1, {{2025, 3, 30}, 13}},
        // From the first pass of 02:59:59 one second leads into the repeated hour.
        {"Europe/Berlin", "2025-10-26T02:59:59", 1.0, 1, {{2025, 10, 26}, 2}},
        {"Europe/Berlin", "2025-10-26T02:59:59", 1.0, 3601, {{2025, 10, 26}, 3}},
        {"Australia/Lord_Howe", "2025-10-05T01:59:59", 1.0, 1, {{2025, 10, 5}, 2, 30}},
        {"Australia/Lord_Howe", "2025-04-06T01:59:00", 60.0, 1, {{2025, 4, 6}, 1, 30}},
        {"America/New_York", "2025-03-09T01:00:00", 1.0 / 60, 60 * 60 * 60, {{2025, 3, 9}, 3}},
        // Frames of 1/60 s add up to whole seconds and keep the milliseconds.
        {"Europe/Berlin", "2027-03-01T09:00:00", 1.0 / 60, 60, {{2027, 3, 1}, 9, 0, 1}},
        {"Europe/Berlin", "2027-03-01T09:00:00", 1.0 / 60, 90, {{2027, 3, 1}, 9, 0, 1, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.start + " + " + std::to_string(c.steps) + " x " +
                     std::to_string(c.step_seconds) + " s");
        ScopedZone zone(c.zone);
        FakeClock clock(At(c.start));
        for (int i = 0; i < c.steps; ++i) clock.Advance(c.step_seconds);
        EXPECT_EQ(clock.Now(), c.expected);
        EXPECT_EQ(clock.Today(), c.expected.date);
    }
}

TEST(CalendarClock, FakeClockShiftsAsAPlayerMovingTheDeviceClock) {
    struct Case {
        const char* zone;
        const char* start;
        const char* offset;
        const char* expected;
    };
    const Case cases[] = {
        {"Europe/Berlin", "2025-03-29T12:00:00", "+1d", "2025-03-30T12:00:00"},
        {"Europe/Berlin", "2025-03-29T02:30:00", "+1d", "2025-03-30T03:30:00"},
        {"Europe/Berlin", "2025-03-30T01:30:00", "+2h", "2025-03-30T04:30:00"},
        {"Europe/Berlin", "2025-03-30T03:10:00", "-30m", "2025-03-30T01:40:00"},
        // One real hour after the first pass of 02:30 is the second pass.
        {"Europe/Berlin", "2025-10-26T02:30:00", "+1h", "2025-10-26T02:30:00"},
        {"America/New_York", "2025-03-10T09:00:00", "-1d", "2025-03-09T09:00:00"},
        {"Australia/Lord_Howe", "2025-10-04T23:00:00", "+3d", "2025-10-07T23:00:00"},
        {"Europe/Berlin", "2027-03-01T23:59:55", "+10s", "2027-03-02T00:00:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.start + " " + c.offset);
        ScopedZone zone(c.zone);
        FakeClock clock(At(c.start));
        const std::optional<ClockOffset> offset = ParseClockOffset(c.offset);
        ASSERT_TRUE(offset);
        clock.Shift(*offset);
        EXPECT_EQ(clock.Now(), At(c.expected));
    }

    ScopedZone berlin("Europe/Berlin");
    FakeClock clock(At("2027-03-01T09:00:00"));
    clock.Advance(0.25);
    clock.Shift({3, 0});
    EXPECT_EQ(clock.Now(), (LocalDateTime{{2027, 3, 4}, 9, 0, 0, 250}));
    clock.Set(At("2027-12-24T18:00:00"));
    EXPECT_EQ(clock.Now(), At("2027-12-24T18:00:00"));
}

TEST(CalendarClock, AReadingBeyondTheCalendarIsHeldAtItsEndAndReportedOnce) {
    ScopedZone zone("Pacific/Auckland");
    FakeClock clock(At("2027-03-01T09:00:00"));
    std::vector<std::string> warnings;
    clock.SetWarningHandler([&](const std::string& text) { warnings.push_back(text); });
    struct Case {
        int64_t instant;
        LocalDateTime reads;
        std::size_t warnings;  // reported so far
    };
    const LocalDateTime last{{9999, 12, 31}, 23, 59, 59, 999};
    const int64_t lastInstant = InstantOf(last);
    const Case cases[] = {
        {lastInstant, last, 0},
        {lastInstant + 1, last, 1},
        {lastInstant + 365 * 24 * kHour, last, 1},  // still out: no second report
        {InstantOf(At("2027-03-01T09:00:00")), At("2027-03-01T09:00:00"), 1},
        {int64_t{-70'000'000'000'000}, LocalDateTime{}, 2},  // back out, at the other end
        {int64_t{-70'000'000'000'000} - kHour, LocalDateTime{}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instant);
        clock.SetInstant(c.instant);
        const ClockReading reading = clock.Read();
        EXPECT_EQ(reading.local, c.reads);
        EXPECT_EQ(reading.instant_ms, InstantOf(c.reads));
        EXPECT_EQ(clock.Today(), c.reads.date);
        EXPECT_EQ(warnings.size(), c.warnings);
    }
}

TEST(CalendarClock, ClockOffsetText) {
    struct Case {
        const char* text;
        std::optional<ClockOffset> offset;
    };
    const Case cases[] = {
        {"+3d", ClockOffset{3, 0}},
        {"-1d", ClockOffset{-1, 0}},
        {"3d", ClockOffset{3, 0}},
        {"+2h", ClockOffset{0, 2 * kHour}},
        {"-30m", ClockOffset{0, -30 * kMinute}},
        {"+10s", ClockOffset{0, 10'000}},
        {"+2147483647s", ClockOffset{0, int64_t{2'147'483'647} * 1000}},
        {"", std::nullopt},
        {"d", std::nullopt},
        {"+d", std::nullopt},
        {"+3", std::nullopt},
        {"+3x", std::nullopt},
        {"+3D", std::nullopt},
        {"+3 d", std::nullopt},
        {" +3d", std::nullopt},
        {"+3d ", std::nullopt},
        {"+3dd", std::nullopt},
        {"++3d", std::nullopt},
        {"+1.5h", std::nullopt},
        {"+99999999999d", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(ParseClockOffset(c.text), c.offset);
    }
}

TEST(CalendarClock, SystemClockAppliesItsOffset) {
    ScopedZone berlin("Europe/Berlin");
    const SystemClock plain;
    const SystemClock three_days_on({3, 0});
    const SystemClock hour_back({0, -kHour});
    // Retried in case midnight passes between the readings.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const LocalDateTime before = plain.Now();
        const LocalDate shifted_day = three_days_on.Today();
        const LocalDateTime earlier = hour_back.Now();
        const LocalDateTime after = plain.Now();
        if (before.date != after.date) continue;
        EXPECT_EQ(shifted_day, AddDays(before.date, 3));
        const int64_t behind = MillisecondsBetween(earlier, before);
        EXPECT_GE(behind, kHour - 1000);
        EXPECT_LE(behind, kHour + 1000);
        return;
    }
    FAIL() << "the date kept changing between readings";
}

}  // namespace
}  // namespace engine
