// The calendar's page arithmetic: where a month starts on a week that begins on Sunday or
// Monday, turning pages at the calendar's ends, how far the pages go, and a swipe across the
// days.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/store/store.h"
#include "game/mainscreen/calendar_screen.h"
#include "game/testing/headless_start.h"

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
    span = quillory::PagesFor(history, {{"heart", 6, "2027-01-20", false, ""}}, today);
    EXPECT_EQ(span.first, (CalendarMonth{2026, 10}));
    EXPECT_EQ(span.last, (CalendarMonth{2027, 3}));
    // A clock that was set ahead once left days after today: they stay within reach.
    const auto ahead = *quillory::RecordDay(history, Day("2027-06-02"), quillory::kDayOpened);
    span = quillory::PagesFor(ahead, {{"egg", 4, "not a date", false, ""}}, today);
    EXPECT_EQ(span.first, (CalendarMonth{2026, 10}));
    EXPECT_EQ(span.last, (CalendarMonth{2027, 6}));
}

TEST(CalendarPage, ASwipeAcrossTheDaysTurnsThePageAndOneUpOrDownDoesNot) {
    quillory::LaunchOptions options;
    options.saveDir = std::filesystem::temp_directory_path() /
                      ("quillory-calendar-swipe-" + std::to_string(::getpid()));
    auto session = quillory::StartHeadless(options, "2027-03-12T09:00:00");
    session->Frames(2);
    session->app().store().SetString("daysSeen", "2027-01-10:1");
    auto* page = session->app().FindObjectOfType<quillory::CalendarPage>(true);
    auto* swipe = session->app().FindObjectOfType<quillory::CalendarSwipe>(true);
    ASSERT_TRUE(page && swipe);
    page->Open();
    ASSERT_EQ(page->shown(), (CalendarMonth{2027, 3}));
    struct Case {
        const char* what;
        engine::Vec2 from, to;  // output pixels
        CalendarMonth after;
    };
    const Case cases[] = {
        {"to the left on the last page", {400, 500}, {200, 510}, {2027, 3}},
        {"to the right: the month before", {200, 500}, {400, 490}, {2027, 2}},
        {"too short to count", {200, 500}, {230, 500}, {2027, 2}},
        {"more down than across: a scroll", {200, 500}, {300, 700}, {2027, 2}},
        {"to the right again", {100, 500}, {300, 500}, {2027, 1}},
        {"to the right on the first page", {100, 500}, {300, 500}, {2027, 1}},
        {"to the left: the next month", {400, 500}, {300, 480}, {2027, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PointerEvent event;
        event.touch = true;
        event.pressPosition = c.from;
        // The drag starts a little way along, goes on and ends at `to`.
        event.position = c.from + (c.to - c.from) * 0.2f;
        swipe->OnBeginDrag(event);
        event.position = c.from + (c.to - c.from) * 0.6f;
        swipe->OnDrag(event);
        event.position = c.to;
        swipe->OnEndDrag(event);
        EXPECT_EQ(page->shown(), c.after);
    }
    session.reset();
    std::filesystem::remove_all(options.saveDir);
}
