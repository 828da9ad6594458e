// The calendar's page arithmetic: where a month starts on a week that begins on Sunday or
// Monday, turning pages at the calendar's ends, and how far the pages go.
#include <gtest/gtest.h>

#include <vector>

#include "engine/calendar/date_text.h"
#include "game/mainscreen/calendar_screen.h"

using quillory::CalendarMonth;

namespace {

engine::LocalDate Day(const char* text) { return *engine::ParseDate(text); }

}  // namespace

TEST(CalendarPage, AMonthStartsOnItsWeekdayForEitherFirstDayOfTheWeek) {
    struct Case {
        CalendarMonth month;
        int sundayFirst, mondayFirst;  // blanks before the 1st
    };
    const Case cases[] = {
        {{2027, 3}, 1, 0},   // 1 March 2027: a Monday
        {{2027, 8}, 0, 6},   // 1 August 2027: a Sunday
        {{2027, 1}, 5, 4},   // a Friday
        {{2028, 2}, 2, 1},   // a Tuesday, in a leap year
        {{1970, 1}, 4, 3},   // a Thursday, the epoch itself
        {{1969, 12}, 1, 0},  // a Monday, before it
        {{1, 1}, 1, 0},      // the calendar's first day, a Monday
        {{9999, 12}, 3, 2},  // a Wednesday
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month.year) + "-" + std::to_string(c.month.month));
        EXPECT_EQ(quillory::LeadingBlanks(c.month, 0), c.sundayFirst);
        EXPECT_EQ(quillory::LeadingBlanks(c.month, 1), c.mondayFirst);
    }
    EXPECT_EQ(quillory::Weekday(Day("2027-03-14")), 0);
    EXPECT_EQ(quillory::Weekday(Day("2027-03-20")), 6);
}

TEST(CalendarPage, PagesTurnAcrossYearsAndStopAtTheCalendarsEnds) {
    struct Case {
        CalendarMonth from;
        int months;
        CalendarMonth to;
    };
    const Case cases[] = {
        {{2027, 3}, 1, {2027, 4}},     {{2027, 12}, 1, {2028, 1}},
        {{2027, 1}, -1, {2026, 12}},   {{2027, 3}, -27, {2024, 12}},
        {{9999, 12}, 1, {9999, 12}},   {{1, 1}, -1, {1, 1}},
        {{5000, 6}, 1 << 30, {9999, 12}},
    };
    for (const Case& c : cases) {
        const CalendarMonth to = quillory::StepMonth(c.from, c.months);
        EXPECT_EQ(to.year, c.to.year) << c.months;
        EXPECT_EQ(to.month, c.to.month) << c.months;
    }
}

TEST(CalendarPage, ThePagesSpanTheHistoryTheShelfAndToday) {
    const engine::LocalDate today = Day("2027-03-12");
    // Nothing kept: today's month alone.
    auto span = quillory::PagesFor({}, {}, today);
    EXPECT_EQ(span.first, (CalendarMonth{2027, 3}));
    EXPECT_EQ(span.last, (CalendarMonth{2027, 3}));
    // Days from last autumn, a Thing finished in January.
    const auto history = *quillory::RecordDay({}, Day("2026-10-30"), quillory::kDayOpened);
    span = quillory::PagesFor(history, {{"heart", 6, "2027-01-20", false}}, today);
    EXPECT_EQ(span.first, (CalendarMonth{2026, 10}));
    EXPECT_EQ(span.last, (CalendarMonth{2027, 3}));
    // A clock that was set ahead once left days after today: they stay within reach.
    const auto ahead = *quillory::RecordDay(history, Day("2027-06-02"), quillory::kDayOpened);
    span = quillory::PagesFor(ahead, {{"egg", 4, "not a date", false}}, today);
    EXPECT_EQ(span.first, (CalendarMonth{2026, 10}));
    EXPECT_EQ(span.last, (CalendarMonth{2027, 6}));
}
