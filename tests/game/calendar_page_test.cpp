// The calendar's page arithmetic: where a month starts on a week that begins on Sunday or
// Monday, turning pages at the calendar's ends, how far the pages go, and a swipe across the
// days.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/store/store.h"
#include "game/core/palette.h"
#include "game/core/thing_kinds.h"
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

namespace {

quillory::DayHistory Pressed(const char* first, int count) {
    quillory::DayHistory history;
    for (int i = 0; i < count; ++i)
        history = *quillory::RecordDay(history, engine::AddDays(Day(first), i),
                                       quillory::kDayOpened | quillory::kDayPressed);
    return history;
}

quillory::ShelfEntry Finished(const char* kind, const char* started, const char* date) {
    quillory::ShelfEntry entry;
    entry.kind = kind;
    entry.days = 5;
    entry.started = started;
    entry.date = date;
    return entry;
}

// A month's lanes as text, one day a word: "." for no band, else per lane the Thing's index
// or "-", a "<" where the band runs on from the day before and a ">" where it runs on after.
std::string Lanes(const std::vector<quillory::DayGrowth>& days) {
    std::string out;
    for (const auto& lanes : days) {
        std::string word;
        bool any = false;
        for (const auto& mark : lanes) {
            if (!word.empty()) word += '|';
            if (mark.thing < 0) {
                word += '-';
                continue;
            }
            any = true;
            if (mark.joinsBefore) word += '<';
            word += std::to_string(mark.thing);
            if (mark.joinsAfter) word += '>';
        }
        if (!out.empty()) out += ' ';
        out.append(any ? word : std::string(1, '.'));
    }
    return out;
}

}  // namespace

TEST(CalendarPage, EachThingGrewOverItsOwnWaitAndTheRunInProgressUpToToday) {
    // Pressed every day from 25 February to 10 March.
    const quillory::DayHistory history = Pressed("2027-02-25", 14);
    const std::vector<quillory::ShelfEntry> shelf = {
        Finished("egg", "", "2027-02-26"),                   // its first day was not kept
        Finished("heart", "2027-02-26", "2027-03-02"),       // across the month's end
        Finished("cake", "2027-03-02", "2027-03-04"),        // begun on the heart's last day
        Finished("kimon", "2027-03-05", "2027-03-04"),       // begun after it was finished
    };
    const quillory::RunInProgress run{"flower", Day("2027-03-06")};
    const auto things = quillory::ThingsGrown(history, shelf, run, Day("2027-03-08"));
    ASSERT_EQ(things.size(), 3u);
    EXPECT_EQ(things[0].kind, "heart");
    EXPECT_EQ(things[0].days.front(), Day("2027-02-26"));
    EXPECT_EQ(things[0].days.back(), Day("2027-03-02"));
    EXPECT_EQ(things[1].kind, "cake");
    EXPECT_EQ(things[1].days.size(), 3u);
    // The flower to today, not to the history's end: later days are a clock turned back.
    EXPECT_EQ(things[2].kind, "flower");
    EXPECT_EQ(things[2].days.back(), Day("2027-03-08"));
    EXPECT_EQ(things[2].days.size(), 3u);
    // No run in progress: the shelf's only.
    EXPECT_EQ(quillory::ThingsGrown(history, shelf, std::nullopt, Day("2027-03-08")).size(), 2u);
    // A run whose wait began after today (the clock was turned back since): nothing yet.
    EXPECT_EQ(quillory::ThingsGrown(history, {}, quillory::RunInProgress{"flower", Day("2027-03-09")},
                                    Day("2027-03-08"))
                  .size(),
              0u);
}

TEST(CalendarPage, ThingsGrowingOnOneDayTakeTheirOwnLanes) {
    using quillory::Growing;
    const auto days = [](const char* first, std::initializer_list<int> offsets) {
        std::vector<engine::LocalDate> out;
        for (int offset : offsets) out.push_back(engine::AddDays(Day(first), offset));
        return out;
    };
    struct Case {
        const char* name;
        std::vector<Growing> things;
        CalendarMonth month;
        const char* lanes;  // the first ten days
    };
    const Case cases[] = {
        {"one Thing, a day without a press breaks its band",
         {{"heart", days("2027-03-02", {0, 1, 2, 4})}},
         {2027, 3},
         ". 0>|- <0>|- <0|- . 0|- . . . ."},
        {"the next begun on the day the last was finished, the third after both",
         {{"heart", days("2027-03-01", {0, 1, 2})},
          {"cake", days("2027-03-03", {0, 1, 2})},
          {"egg", days("2027-03-06", {0, 1})}},
         {2027, 3},
         "0>|- <0>|- <0|1> -|<1> -|<1 2>|- <2|- . . ."},
        {"a band across the month's end runs on at both pages' edges",
         {{"flower", days("2027-02-26", {0, 1, 2, 3, 4})}},
         {2027, 3},
         "<0>|- <0|- . . . . . . . ."},
        {"three at once: the latest takes the last lane",
         {{"heart", days("2027-03-01", {0, 1, 2})},
          {"cake", days("2027-03-02", {0, 1})},
          {"egg", days("2027-03-03", {0})}},
         {2027, 3},
         "0>|- <0>|1> <0|2 . . . . . . ."},
        {"a Thing of another month leaves this one bare",
         {{"heart", days("2027-04-01", {0, 1})}},
         {2027, 3},
         ". . . . . . . . . ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto month = quillory::MonthGrowth(c.things, c.month);
        ASSERT_EQ(month.size(), static_cast<std::size_t>(engine::DaysInMonth(c.month.year, c.month.month)));
        month.resize(10);
        EXPECT_EQ(Lanes(month), c.lanes);
    }
    // February's end of the band across the month's end.
    const auto february = quillory::MonthGrowth(
        {{"flower", days("2027-02-26", {0, 1, 2, 3, 4})}}, {2027, 2});
    EXPECT_EQ(february[25][0], (quillory::GrowthMark{0, false, true}));
    EXPECT_EQ(february[27][0], (quillory::GrowthMark{0, true, true}));
}

namespace {

double Luminance(const engine::Color& c) {
    const auto channel = [](float v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(const engine::Color& a, const engine::Color& b) {
    const double x = Luminance(a), y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace

// The bands are the only sign of which days a Thing grew: each reads at 3 : 1 on the theme's
// background, and no two kinds share a colour.
TEST(CalendarPage, EveryKindsBandReadsOnEitherThemeInAColourOfItsOwn) {
    for (const bool dark : {false, true}) {
        const engine::Color background = dark ? quillory::palette::dark::kBackground
                                              : quillory::palette::kCream;
        for (std::size_t i = 0; i < quillory::kThingKinds.size(); ++i) {
            const engine::Color a = quillory::GrowthColor(quillory::kThingKinds[i].name, dark);
            SCOPED_TRACE(std::string(quillory::kThingKinds[i].name) + (dark ? " dark" : " bright"));
            EXPECT_GE(Contrast(a, background), 3.0);
            for (std::size_t j = i + 1; j < quillory::kThingKinds.size(); ++j) {
                const engine::Color b = quillory::GrowthColor(quillory::kThingKinds[j].name, dark);
                EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.15f)
                    << quillory::kThingKinds[j].name;
            }
        }
    }
}
