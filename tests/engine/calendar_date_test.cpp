/*
 * Pins down the calendar's date arithmetic and its text forms for the years 1 to 9999. A walk over
 * every day compares arithmetic, epoch conversion and text with a plain day-by-day count, and the
 * other tests use tables of chosen cases. Two ways of failing are kept apart: arithmetic and
 * formatting throw DateRangeError on a value out of range, while parsing returns nullopt. Most
 * tables also format each parsed value back, so an accepted text must be the one spelling of its
 * value.
 */
#include <climits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/calendar/date.h"
#include "engine/calendar/date_text.h"
#include "tests/engine/calendar_test_print.h"

namespace engine {
namespace {

// A second way to reach the next day, by carrying day into month and month into year, so that
// AddDays is not checked against itself. It shares only DaysInMonth with the code under test and
// has no upper limit on the year.
LocalDate NaiveNextDay(LocalDate date) {
    if (++date.day > DaysInMonth(date.year, date.month)) {
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

TEST(CalendarDate, EveryDayOfTheRangeFollowsTheCalendar) {
    const LocalDate first{1, 1, 1};
    const LocalDate last{9999, 12, 31};
    LocalDate day = first;
    int index = 0;
    for (;;) {
        // ASSERT rather than EXPECT in this loop stops at the first wrong day; one early slip
        // would otherwise be reported millions of times.
        ASSERT_EQ(DaysBetween(first, day), index) << FormatDate(day);
        ASSERT_EQ(DateFromDaysSinceEpoch(DaysSinceEpoch(day)), day) << FormatDate(day);
        ASSERT_EQ(ParseDate(FormatDate(day)), day) << FormatDate(day);
        // Leaves before AddDays, which throws when asked for the day after the last.
        if (day == last) break;
        const LocalDate next = AddDays(day, 1);
        ASSERT_EQ(next, NaiveNextDay(day)) << FormatDate(day);
        ASSERT_LT(day, next);
        day = next;
        ++index;
    }
    // 9999 years hold 9999 * 365 + 2424 leap days = 3,652,059 days, and the index of the last is
    // one less because the first has index 0.
    EXPECT_EQ(index, 3'652'058);
    EXPECT_EQ(AddDays(first, index), last);
    EXPECT_EQ(AddDays(last, -index), first);
    // The round trip in the loop would hold for any starting day, so this line fixes day zero
    // itself.
    EXPECT_EQ(DaysSinceEpoch({1970, 1, 1}), 0);
}

TEST(CalendarDate, ArithmeticOutsideYearsOneTo9999Throws) {
    const LocalDate first{1, 1, 1};
    const LocalDate last{9999, 12, 31};
    const LocalDateTime last_hour{last, 23};
    EXPECT_THROW(AddDays(last, 1), DateRangeError);
    EXPECT_THROW(AddDays(first, -1), DateRangeError);
    // The extreme offsets demand a range check that holds up where adding in plain int could
    // overflow.
    EXPECT_THROW(AddDays(first, INT_MIN), DateRangeError);
    EXPECT_THROW(AddDays(last, INT_MAX), DateRangeError);
    EXPECT_THROW(AddDays(LocalDateTime{last, 12}, 1), DateRangeError);
    // One hour past 23:00 on the last day crosses midnight into year 10000; the next line does the
    // same backwards from 00:30 on the first day.
    EXPECT_THROW(AddHours(last_hour, 1), DateRangeError);
    EXPECT_THROW(AddHours(LocalDateTime{first, 0, 30}, -1), DateRangeError);
    EXPECT_THROW(DateFromDaysSinceEpoch(DaysSinceEpoch(last) + 1), DateRangeError);
    // The last hour of the range is still reachable, and minutes, seconds and milliseconds pass
    // through unchanged.
    EXPECT_EQ(AddHours(LocalDateTime{last, 22, 59, 59, 999}, 1),
              (LocalDateTime{last, 23, 59, 59, 999}));
    // DateRangeError is what callers catch as std::out_of_range.
    EXPECT_THROW(AddDays(last, 1), std::out_of_range);
}

TEST(CalendarDate, InvalidFieldsAreRejectedNotNormalised) {
    // 2027 is not a leap year, so 29 February fails; the others break one limit each, such as
    // month 13, day 0 or year 10000.
    const LocalDate invalid[] = {{2027, 2, 29}, {2027, 13, 1}, {2027, 0, 1}, {2027, 4, 31},
                                 {2027, 3, 0},  {0, 12, 31},   {10000, 1, 1}};
    for (const LocalDate& date : invalid) {
        // Built by hand because FormatDate throws for these very dates.
        SCOPED_TRACE(std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                     std::to_string(date.day));
        EXPECT_FALSE(IsValid(date));
        // Adding zero days still checks the input; returning the date untouched would let a bad
        // one through.
        EXPECT_THROW(AddDays(date, 0), DateRangeError);
        EXPECT_THROW(DaysBetween(date, {2027, 3, 1}), DateRangeError);
        EXPECT_THROW(FormatDate(date), DateRangeError);
    }
    // Each entry has one field just outside its range. Second 60 is among them, so leap seconds
    // are not accepted.
    const LocalDateTime bad_times[] = {{{2027, 3, 1}, 24},
                                       {{2027, 3, 1}, 9, 60},
                                       {{2027, 3, 1}, 9, 0, 60},
                                       {{2027, 3, 1}, 9, 0, 0, 1000},
                                       {{2027, 3, 1}, -1}};
    for (const LocalDateTime& time : bad_times) {
        EXPECT_THROW(AddHours(time, 0), DateRangeError);
        EXPECT_THROW(FormatDateTime(time), DateRangeError);
    }
}

TEST(CalendarDate, AddHoursMovesTheWallClock) {
    struct Case {
        LocalDateTime from;
        int hours;
        LocalDateTime to;
    };
    // Hours carry into days both ways: 09:00 less 25 hours is 08:00 the day before. In the last
    // case 24 * 365 hours are 365 days, which from 1 March 2027 reach only 29 February, as 2028 is
    // a leap year.
    const Case cases[] = {
        // The spring-forward night in Berlin: the wall clock does not care.
        {{{2025, 3, 30}, 1, 30}, 2, {{2025, 3, 30}, 3, 30}},
        {{{2027, 2, 28}, 23, 0, 0, 250}, 2, {{2027, 3, 1}, 1, 0, 0, 250}},
        {{{2028, 2, 28}, 23}, 2, {{2028, 2, 29}, 1}},
        {{{2027, 1, 1}, 0, 15}, -1, {{2026, 12, 31}, 23, 15}},
        {{{2027, 3, 1}, 9}, -25, {{2027, 2, 28}, 8}},
        {{{2027, 3, 1}, 9}, 24 * 365, {{2028, 2, 29}, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatDateTime(c.from) + " + " + std::to_string(c.hours) + " h");
        EXPECT_EQ(AddHours(c.from, c.hours), c.to);
    }
}

TEST(CalendarDateText, DatesFormatAndParseStrictly) {
    struct Case {
        const char* text;
        std::optional<LocalDate> date;
    };
    // 2000 is a leap year because 400 divides it, and 1900 is not. The field widths are fixed and
    // a sign is not a digit, so "+2027" and "-027" fail where a usual number parser would take
    // them.
    const Case cases[] = {
        {"2027-03-01", LocalDate{2027, 3, 1}},
        {"2028-02-29", LocalDate{2028, 2, 29}},
        {"2000-02-29", LocalDate{2000, 2, 29}},
        {"0001-01-01", LocalDate{1, 1, 1}},
        {"9999-12-31", LocalDate{9999, 12, 31}},
        {"2027-02-29", std::nullopt},
        {"1900-02-29", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"2027-04-31", std::nullopt},
        {"2027-13-01", std::nullopt},
        {"2027-00-10", std::nullopt},
        {"2027-03-00", std::nullopt},
        {"2027-3-01", std::nullopt},
        {"2027-03-1", std::nullopt},
        {"27-03-01", std::nullopt},
        {" 2027-03-01", std::nullopt},
        {"2027-03-01 ", std::nullopt},
        {"+2027-03-01", std::nullopt},
        {"-027-03-01", std::nullopt},
        {"2027-+3-01", std::nullopt},
        {"2027-03--1", std::nullopt},
        {"2027/03/01", std::nullopt},
        {"20270301", std::nullopt},
        {"2027-0a-01", std::nullopt},
        {"2027-03-01T09:00:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(ParseDate(c.text), c.date);
        // Only accepted texts are written back, which also checks the padding with zeros, as in
        // "0001-01-01".
        if (c.date) {
            EXPECT_EQ(FormatDate(*c.date), c.text);
        }
    }
}

TEST(CalendarDateText, DateTimesFormatAndParseStrictly) {
    struct Case {
        const char* text;
        std::optional<LocalDateTime> time;
    };
    // The form has no room for a zone or a fraction: a trailing "Z" or ".000" is refused, not
    // ignored.
    const Case cases[] = {
        {"2027-03-01T09:00:00", LocalDateTime{{2027, 3, 1}, 9}},
        {"2028-02-29T23:59:59", LocalDateTime{{2028, 2, 29}, 23, 59, 59}},
        {"0001-01-01T00:00:00", LocalDateTime{{1, 1, 1}}},
        {"2027-03-01T24:00:00", std::nullopt},
        {"2027-03-01T09:60:00", std::nullopt},
        {"2027-03-01T09:00:60", std::nullopt},
        {"2027-02-29T09:00:00", std::nullopt},
        {"2027-03-01 09:00:00", std::nullopt},
        {"2027-03-01T9:00:00", std::nullopt},
        {"2027-03-01T09:00", std::nullopt},
        {"2027-03-01T09:00:00Z", std::nullopt},
        {"2027-03-01T09:00:00.000", std::nullopt},
        {"2027-03-01T-9:00:00", std::nullopt},
        {"2027-03-01", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(ParseDateTime(c.text), c.time);
        if (c.time) {
            EXPECT_EQ(FormatDateTime(*c.time), c.text);
        }
    }
    // Milliseconds are cut off, not rounded: 7 s and 999 ms print as 07. A time that has them does
    // not survive a trip through text.
    EXPECT_EQ(FormatDateTime({{2027, 3, 1}, 9, 5, 7, 999}), "2027-03-01T09:05:07");
}

TEST(CalendarDateText, InstantsRoundTripAsUtc) {
    struct Case {
        const char* text;
        std::optional<int64_t> instant;
    };
    // Instants are milliseconds since 1970 in UTC. -1 is the last millisecond of 1969, so the
    // split into days must round down, not towards zero. The text ending in ".25Z " is as long as
    // a valid one, so a check of the length alone would miss it.
    const Case cases[] = {
        {"1970-01-01T00:00:00.000Z", 0},
        {"2027-03-01T08:00:00.250Z", int64_t{1803888000250}},
        {"1969-12-31T23:59:59.999Z", -1},
        {"0001-01-01T00:00:00.000Z", int64_t{-62135596800000}},
        {"9999-12-31T23:59:59.999Z", int64_t{253402300799999}},
        {"2027-03-01T08:00:00Z", std::nullopt},
        {"2027-03-01T08:00:00.250", std::nullopt},
        {"2027-03-01T08:00:00.25Z ", std::nullopt},
        {"2027-02-29T08:00:00.000Z", std::nullopt},
        {"1803888000250", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(ParseInstant(c.text), c.instant);
        if (c.instant) {
            EXPECT_EQ(FormatInstant(*c.instant), c.text);
        }
    }
    // One millisecond past the largest instant in the table, and so already in year 10000.
    EXPECT_THROW(FormatInstant(int64_t{253402300800000}), DateRangeError);
}

TEST(CalendarDateText, WholeNumbers) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // ASCII blanks are allowed around the number but not inside it or after the sign. Leading
    // zeros do not count towards overflow, so twenty digits can still mean 12. The smallest value
    // has a magnitude one above the largest, so reading the digits as a positive int32_t and then
    // negating would lose it.
    const Case cases[] = {
        {"7", 7},
        {"  42 ", 42},
        {"\t-3\n", -3},
        {"\v\f\r 1", 1},
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"00000000000000000012", 12},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"- 3", std::nullopt},
        {"+-3", std::nullopt},
        {"--3", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"\xc2\xa0"
         "5",
         std::nullopt},              // a no-break space is not an ASCII blank
        {"\xd9\xa3", std::nullopt},  // an Arabic-Indic digit three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(ParseWholeNumber(c.text), c.value);
    }
    // The explicit length of 2 makes the zero byte part of the text; as a plain C string it would
    // end after the "1" and parse.
    EXPECT_EQ(ParseWholeNumber(std::string_view("1\0", 2)), std::nullopt);
}

}  // namespace
}  // namespace engine
