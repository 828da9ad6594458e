// The rules of a run, driven directly on plain values: the day check (dots credited, the clock
// turned back, a move west), a press, a step back, and the streak after an opening, in real
// time zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calendar/date_text.h"
#include "engine/calendar/local_time.h"
#include "engine/store/store.h"
#include "game/achievements/achievement_counters.h"
#include "game/core/run.h"
#include "tests/scoped_zone.h"

using quillory::AchievementCounters;
using quillory::SavedRun;

namespace {

constexpr std::int64_t kHour = 3600 * 1000;
constexpr std::int64_t kMinute = 60 * 1000;

// The device clock at a wall time of the process's zone.
engine::ClockReading At(const char* wallTime) {
    const std::int64_t instant = engine::InstantOf(*engine::ParseDateTime(wallTime));
    return {instant, engine::LocalTimeAt(instant)};
}

engine::ClockReading AtInstant(std::int64_t instant) {
    return {instant, engine::LocalTimeAt(instant)};
}

// A run of `days`, `dots` waiting after `presses`, at `stage`, checked last at `checked`.
SavedRun ARun(int days, int dots, int presses, float stage, const engine::ClockReading& checked,
              int complete = 0) {
    SavedRun run;
    run.firstTime = 1;
    run.days = days;
    run.daysSinceLast = dots;
    run.timesButtonPressed = presses;
    run.n = stage;
    run.thingComplete = complete;
    quillory::MarkChecked(run, checked);
    return run;
}

}  // namespace

TEST(RunRules, TheDayCheckCreditsTakesBackAndKeeps) {
    struct Case {
        const char* what;
        const char* zone;
        const char* checked;  // the wall time of the last check
        const char* now;
        int dots, presses;
        float stage;
        int complete;
        // What the check leaves.
        bool endsRun;
        int stepsBack;
        int dotsAfter, pressesAfter;
        float stageAfter;
    };
    const Case cases[] = {
        {"the next day", "Europe/Berlin", "2027-03-01T09:00:00", "2027-03-02T08:00:00", 0, 1, 1.0f,
         0, false, 0, 1, 1, 1.0f},
        {"three days later with none waiting", "Europe/Berlin", "2027-03-01T09:00:00",
         "2027-03-04T23:00:00", 0, 4, 3.0f, 0, false, 0, 3, 4, 3.0f},
        {"a day later, the dots pile up", "Europe/Berlin", "2027-03-01T09:00:00",
         "2027-03-02T09:00:00", 2, 0, 1.0f, 0, false, 0, 3, 0, 1.0f},
        // Midnight to midnight on 28 March 2027 in Berlin is 23 hours, on 31 October 25: each
        // is one day.
        {"across the 23-hour day", "Europe/Berlin", "2027-03-28T00:30:00", "2027-03-29T00:10:00", 1,
         2, 2.0f, 0, false, 0, 2, 2, 2.0f},
        {"the 23-hour day missed", "Europe/Berlin", "2027-03-27T23:50:00", "2027-03-29T00:10:00", 1,
         2, 2.0f, 0, false, 0, 3, 2, 2.0f},
        {"across the 25-hour day", "Europe/Berlin", "2027-10-31T23:50:00", "2027-11-01T00:10:00", 1,
         2, 2.0f, 0, false, 0, 2, 2, 2.0f},
        {"the 25-hour day missed", "Europe/Berlin", "2027-10-30T23:50:00", "2027-11-01T00:10:00", 1,
         2, 2.0f, 0, false, 0, 3, 2, 2.0f},
        {"over the year's end", "America/New_York", "2027-12-31T23:59:00", "2028-01-01T00:01:00", 0,
         3, 2.0f, 0, false, 0, 1, 3, 2.0f},
        {"a complete Thing still earns dots", "UTC", "2027-03-01T09:00:00", "2027-03-03T09:00:00",
         4, 8, 8.0f, 1, false, 0, 6, 8, 8.0f},
        // The clock turned back.
        {"a day back right after the entry", "Europe/Berlin", "2027-03-02T09:00:00",
         "2027-03-01T09:00:00", 1, 0, 1.0f, 0, true, 0, 1, 0, 1.0f},
        {"three days back, two presses, five dots", "Europe/Berlin", "2027-03-05T09:00:00",
         "2027-03-02T09:00:00", 5, 2, 3.0f, 0, false, 2, 3, 0, 1.0f},
        {"one day back, more presses than days", "Europe/Berlin", "2027-03-05T09:00:00",
         "2027-03-04T09:00:00", 2, 4, 3.0f, 0, false, 1, 2, 3, 2.0f},
        {"back while complete", "Europe/Berlin", "2027-03-05T09:00:00", "2027-03-01T09:00:00", 3, 8,
         8.0f, 1, false, 0, 3, 8, 8.0f},
        {"back over the year's end", "Europe/Berlin", "2028-01-01T00:30:00", "2027-12-31T23:30:00",
         3, 1, 2.0f, 0, false, 1, 2, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedZone zone(c.zone);
        const engine::ClockReading checked = At(c.checked);
        const engine::ClockReading now = At(c.now);
        const SavedRun run = ARun(7, c.dots, c.presses, c.stage, checked, c.complete);
        ASSERT_TRUE(quillory::DayChanged(run, now));
        const quillory::DayCheckOutcome outcome = quillory::CheckDay(run, now);
        EXPECT_EQ(outcome.endsRun, c.endsRun);
        EXPECT_EQ(outcome.stepsBack, c.stepsBack);
        EXPECT_EQ(outcome.run.daysSinceLast, c.dotsAfter);
        EXPECT_EQ(outcome.run.lastDay, engine::FormatDate(now.local.date));
        EXPECT_EQ(outcome.run.lastDayInstant, engine::FormatInstant(now.instant_ms));
        if (c.endsRun) {
            EXPECT_EQ(outcome.run.firstTime, 0);
            EXPECT_EQ(outcome.run.days, 0);
            continue;
        }
        EXPECT_EQ(outcome.run.timesButtonPressed, c.pressesAfter);
        EXPECT_EQ(outcome.run.n, c.stageAfter);
        EXPECT_EQ(outcome.run.thingComplete, c.complete);
    }
}

TEST(RunRules, TheSameDateOrNoRunOrAnUnreadableDayHoldOneDotOrNothing) {
    ScopedZone zone("Europe/Berlin");
    const engine::ClockReading morning = At("2027-03-01T09:00:00");
    // An earlier hour of the same day: nothing to check.
    EXPECT_FALSE(quillory::DayChanged(ARun(7, 2, 1, 1.0f, morning), At("2027-03-01T03:00:00")));
    // A new day with no run on: the one dot on offer.
    SavedRun none;
    none.daysSinceLast = 1;
    quillory::MarkChecked(none, morning);
    EXPECT_EQ(quillory::CheckDay(none, At("2027-03-04T09:00:00")).run.daysSinceLast, 1);
    // A fresh install, and a day that does not read.
    for (const char* lastDay : {"", "2027-02-30", "yesterday"}) {
        SCOPED_TRACE(lastDay);
        SavedRun run = ARun(7, 4, 2, 2.0f, morning);
        run.lastDay = lastDay;
        const auto outcome = quillory::CheckDay(run, At("2027-03-02T09:00:00"));
        EXPECT_EQ(outcome.run.daysSinceLast, 1);
        EXPECT_EQ(outcome.stepsBack, 0);
        EXPECT_EQ(outcome.run.lastDay, "2027-03-02");
    }
}

// Auckland to Honolulu: the date goes back a day while time goes on. At the very instant of the
// last check it is a move; a millisecond before it, a clock turned back.
TEST(RunRules, AMoveWestFromTheSavedInstantOnTakesNothingBack) {
    ScopedZone auckland("Pacific/Auckland");
    const engine::ClockReading checked = At("2027-03-02T09:00:00");
    const SavedRun run = ARun(7, 3, 2, 3.0f, checked);
    ScopedZone honolulu("Pacific/Honolulu");
    struct Case {
        const char* what;
        std::int64_t after;  // milliseconds after the saved instant
        bool moved;
    };
    const Case cases[] = {
        {"an hour later", kHour, true},
        {"at the saved instant", 0, true},
        {"a millisecond before it", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::ClockReading now = AtInstant(checked.instant_ms + c.after);
        ASSERT_EQ(engine::FormatDate(now.local.date), "2027-03-01");
        EXPECT_EQ(quillory::MovedWest(run.lastDayInstant, now.instant_ms), c.moved);
        const auto outcome = quillory::CheckDay(run, now);
        EXPECT_EQ(outcome.stepsBack, c.moved ? 0 : 1);
        EXPECT_EQ(outcome.run.timesButtonPressed, c.moved ? 2 : 1);
        EXPECT_EQ(outcome.run.daysSinceLast, 3);
    }
    // A save from before the instant was kept cannot tell, and counts as a clock turned back.
    SavedRun old = run;
    old.lastDayInstant = "";
    EXPECT_FALSE(quillory::MovedWest(old.lastDayInstant, checked.instant_ms + kHour));
    EXPECT_EQ(quillory::CheckDay(old, AtInstant(checked.instant_ms + kHour)).stepsBack, 1);
}

TEST(RunRules, PressesAdvanceAtThePaceOfTheWaitAndCompleteOnTheLastImage) {
    // Five images, a wait of seven days: presses 2, 4, 6 and 8 advance, the eighth completes.
    SavedRun run = ARun(7, 8, 0, 1.0f, {});
    std::vector<int> advancing;
    for (int press = 1; press <= 8; ++press) {
        const bool nextIsLast = static_cast<int>(run.n) == 4;
        const quillory::PressOutcome outcome = quillory::Press(run, 5, nextIsLast);
        EXPECT_EQ(outcome.run.timesButtonPressed, press);
        if (outcome.advanced) advancing.push_back(press);
        EXPECT_EQ(outcome.completed, press == 8);
        run = outcome.run;
    }
    EXPECT_EQ(advancing, (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(run.n, 5.0f);
    EXPECT_EQ(run.thingComplete, 1);
    // Complete, a press counts but advances nothing.
    const auto after = quillory::Press(run, 5, true);
    EXPECT_FALSE(after.advanced);
    EXPECT_EQ(after.run.timesButtonPressed, 9);
    // Each press spends a dot, none below 0.
    EXPECT_EQ(quillory::SpendDot(run).daysSinceLast, 7);
    run.daysSinceLast = 0;
    EXPECT_EQ(quillory::SpendDot(run).daysSinceLast, 0);
}

TEST(RunRules, AStepBackStopsAtTheFirstStageAndNoPresses) {
    const SavedRun first = ARun(7, 1, 1, 1.0f, {});
    const SavedRun back = quillory::StepBack(first);
    EXPECT_EQ(back.n, 1.0f);
    EXPECT_EQ(back.timesButtonPressed, 0);
    EXPECT_EQ(quillory::StepBack(back).timesButtonPressed, 0);
}

TEST(RunRules, TheEvolveButtonTakesPressesOnlyWithARunADotAndNoCompletion) {
    SavedRun run = ARun(7, 1, 0, 1.0f, {});
    EXPECT_TRUE(quillory::EvolveClickable(run));
    run.daysSinceLast = 0;
    EXPECT_FALSE(quillory::EvolveClickable(run));
    run.daysSinceLast = 2;
    run.thingComplete = 1;
    EXPECT_FALSE(quillory::EvolveClickable(run));
    run.thingComplete = 0;
    run.firstTime = 0;
    EXPECT_FALSE(quillory::EvolveClickable(run));
}

TEST(RunRules, TheRunIsWrittenWhereItDiffersAndReadBackTheSame) {
    engine::Store store;
    SavedRun run = ARun(9, 2, 3, 2.0f, {});
    run.Write(store);
    const std::uint64_t written = store.revision();
    EXPECT_EQ(SavedRun::Read(store).timesButtonPressed, 3);
    EXPECT_EQ(SavedRun::Read(store).lastDay, run.lastDay);
    run.Write(store);
    EXPECT_EQ(store.revision(), written) << "the same run again changes nothing";
    SavedRun none;
    engine::Store fresh;
    none.Write(fresh);
    EXPECT_EQ(fresh.revision(), 0u) << "an empty run writes no key";
}

namespace {

// The streak after opening the game at each of these wall times of the process's zone, in
// order, from a first start ever.
std::vector<int> StreakAfter(const std::vector<const char*>& openings,
                             AchievementCounters* last = nullptr) {
    AchievementCounters counters = AchievementCounters{};
    counters.daysInRow = 0;  // absent in a fresh save
    std::vector<int> streak;
    for (const char* opening : openings) {
        counters = quillory::StreakAfterOpening(counters, At(opening).local.date);
        streak.push_back(counters.daysInRow);
    }
    if (last) *last = counters;
    return streak;
}

}  // namespace

TEST(RunRules, TheStreakCountsCalendarDaysWhateverTheNightsLength) {
    struct Case {
        const char* what;
        const char* zone;
        std::vector<const char*> openings;
        std::vector<int> streak;
        std::int64_t lastNight;  // real time between the last two openings; 0: not checked
    };
    const std::vector<Case> cases = {
        {"three days, a second start the same day",
         "Europe/Berlin",
         {"2027-03-25T09:00:00", "2027-03-26T08:00:00", "2027-03-26T22:30:00",
          "2027-03-27T07:00:00"},
         {1, 2, 2, 3},
         0},
        // 28 March 2027 in Berlin has 23 hours: 23:50 the day before to 00:10 after it is 23 h
        // 20 min, and a day was missed; 00:30 on it to 00:10 the next is the next day.
        {"the 23-hour day, the next day",
         "Europe/Berlin",
         {"2027-03-27T12:00:00", "2027-03-28T00:30:00", "2027-03-29T00:10:00"},
         {1, 2, 3},
         22 * kHour + 40 * kMinute},
        {"the 23-hour day missed",
         "Europe/Berlin",
         {"2027-03-26T12:00:00", "2027-03-27T23:50:00", "2027-03-29T00:10:00"},
         {1, 2, 1},
         23 * kHour + 20 * kMinute},
        // 31 October 2027 has 25 hours: 23:50 on it to 00:10 the next is the next day; 23:50
        // the day before it to 00:10 after it is 25 h 20 min, and a day was missed.
        {"the 25-hour day, the next day",
         "Europe/Berlin",
         {"2027-10-30T12:00:00", "2027-10-31T00:05:00", "2027-11-01T23:55:00"},
         {1, 2, 3},
         48 * kHour + 50 * kMinute},
        {"the 25-hour day missed",
         "Europe/Berlin",
         {"2027-10-29T12:00:00", "2027-10-30T23:50:00", "2027-11-01T00:10:00"},
         {1, 2, 1},
         25 * kHour + 20 * kMinute},
        {"over the year's end and a leap day",
         "America/New_York",
         {"2027-12-31T23:59:00", "2028-01-01T00:01:00", "2028-02-28T12:00:00",
          "2028-02-29T12:00:00", "2028-03-01T12:00:00"},
         {1, 2, 1, 2, 3},
         0},
        {"missed days start over",
         "Asia/Tokyo",
         {"2027-05-01T10:00:00", "2027-05-02T10:00:00", "2027-05-05T10:00:00",
          "2027-05-06T10:00:00"},
         {1, 2, 1, 2},
         0},
        // The date turned back keeps the streak and remembers the earlier date, so the day
        // after it counts as the next.
        {"the clock turned back",
         "Europe/Berlin",
         {"2027-03-27T09:00:00", "2027-03-28T09:00:00", "2027-03-20T12:00:00",
          "2027-03-21T12:00:00"},
         {1, 2, 2, 3},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedZone zone(c.zone);
        AchievementCounters last;
        EXPECT_EQ(StreakAfter(c.openings, &last), c.streak);
        EXPECT_EQ(last.lastTimeOpened,
                  std::string(c.openings.back()).substr(0, std::string("YYYY-MM-DD").size()));
        int best = 0;
        for (int days : c.streak) best = std::max(best, days);
        EXPECT_EQ(last.daysInRowHighScore, best);
        if (c.lastNight != 0) {
            const std::size_t n = c.openings.size();
            EXPECT_EQ(At(c.openings[n - 1]).instant_ms - At(c.openings[n - 2]).instant_ms,
                      c.lastNight)
                << "the openings do not run across the night they are named for";
        }
    }
}

TEST(RunRules, AStreakBelowOneOrWithoutADateStartsAtOne) {
    AchievementCounters counters;
    counters.daysInRow = -3;
    counters.daysInRowHighScore = 9;
    counters.lastTimeOpened = "2027-03-01";
    AchievementCounters same = quillory::StreakAfterOpening(counters, {2027, 3, 1});
    EXPECT_EQ(same.daysInRow, 1);
    EXPECT_EQ(same.daysInRowHighScore, 9) << "the record stays";
    counters.daysInRow = 6;
    counters.lastTimeOpened = "not a date";
    EXPECT_EQ(quillory::StreakAfterOpening(counters, {2027, 3, 2}).daysInRow, 1);
}

namespace {

engine::LocalDate Day(const char* text) { return *engine::ParseDate(text); }

// A history from a list of (date, marks) recorded in order.
quillory::DayHistory Recorded(std::vector<std::pair<const char*, std::uint8_t>> days) {
    quillory::DayHistory history;
    for (const auto& [date, marks] : days) history = *quillory::RecordDay(history, Day(date), marks);
    return history;
}

}  // namespace

TEST(RunRules, TheDayHistoryMarksDaysAndKeepsThemAcrossClockChanges) {
    using quillory::kDayOpened;
    using quillory::kDayPressed;
    constexpr std::uint8_t kBoth = kDayOpened | kDayPressed;
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, std::uint8_t>> days;
        const char* saved;  // the saved text it gives
    };
    const Case cases[] = {
        {"nothing recorded", {}, ""},
        {"one opening", {{"2027-03-01", kDayOpened}}, "2027-03-01:1"},
        {"opened, then pressed the same day",
         {{"2027-03-01", kDayOpened}, {"2027-03-01", kBoth}},
         "2027-03-01:3"},
        {"two days running", {{"2027-03-01", kBoth}, {"2027-03-02", kDayOpened}}, "2027-03-01:7"},
        {"a missed day stays blank",
         {{"2027-03-01", kDayOpened}, {"2027-03-03", kDayPressed}},
         "2027-03-01:12"},
        {"across a month and a leap day",
         {{"2028-02-28", kDayOpened}, {"2028-03-01", kDayOpened}},
         "2028-02-28:11"},
        {"the clock turned back before the first day: put in front, nothing later lost",
         {{"2027-03-05", kBoth}, {"2027-03-02", kDayOpened}},
         "2027-03-02:1c"},
        {"the clock turned back within the history: only adds",
         {{"2027-03-01", kBoth}, {"2027-03-03", kBoth}, {"2027-03-02", kDayOpened}},
         "2027-03-01:73"},
        {"marking an already marked day again changes nothing",
         {{"2027-03-01", kBoth}, {"2027-03-01", kDayOpened}},
         "2027-03-01:3"},
        {"the calendar's last day", {{"9999-12-30", kDayOpened}, {"9999-12-31", kBoth}},
         "9999-12-30:d"},
        {"the calendar's last day alone", {{"9999-12-31", kDayOpened}}, "9999-12-31:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const quillory::DayHistory history = Recorded(c.days);
        EXPECT_EQ(quillory::FormatDayHistory(history), c.saved);
        // The saved text reads back as the same history, mark for mark.
        const auto back = quillory::ParseDayHistory(c.saved);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, history);
        for (const auto& [date, marks] : c.days)
            EXPECT_EQ(back->MarksOn(Day(date)) & marks, marks) << date;
    }
    const quillory::DayHistory gap = Recorded({{"2027-03-01", kDayOpened}, {"2027-03-03", kBoth}});
    EXPECT_TRUE(gap.Opened(Day("2027-03-01")));
    EXPECT_FALSE(gap.Pressed(Day("2027-03-01")));
    EXPECT_FALSE(gap.Opened(Day("2027-03-02")));
    EXPECT_TRUE(gap.Pressed(Day("2027-03-03")));
    EXPECT_FALSE(gap.Opened(Day("2027-02-28")));
    EXPECT_FALSE(gap.Opened(Day("2027-03-04")));
    EXPECT_EQ(gap.last(), Day("2027-03-03"));
}

TEST(RunRules, ADayHistoryBeyondTheCapOrTheCalendarIsRefused) {
    using quillory::kMaxHistoryDays;
    const std::string fullDays(kMaxHistoryDays / 2, '5');  // opened every day of the cap
    const char* const unreadable[] = {
        "2027-03-01",         // no days
        "2027-03-01:",        // no days either
        "2027-13-01:1",       // no such month
        "2027-03-01;1",       // not the separator
        "2027-03-01:1g",      // not a hex digit
        "2027-03-01:1A",      // upper case is not the saved form
        " 2027-03-01:1",      // a stray space
        "9999-12-31:5",       // its second day is past the calendar's end
        "hello",
    };
    for (const char* text : unreadable) EXPECT_FALSE(quillory::ParseDayHistory(text)) << text;
    // The cap itself reads; a digit more does not.
    EXPECT_TRUE(quillory::ParseDayHistory("2000-01-01:" + fullDays));
    EXPECT_FALSE(quillory::ParseDayHistory("2000-01-01:" + fullDays + "5"));
    // A huge text is refused whole, not read day by day.
    EXPECT_FALSE(quillory::ParseDayHistory("2000-01-01:" + std::string(1 << 20, '1')));

    // A day that would stretch the history past the cap is refused; the history is kept.
    const auto start = *quillory::RecordDay({}, Day("2027-03-01"), quillory::kDayOpened);
    const engine::LocalDate farAhead = engine::AddDays(Day("2027-03-01"), kMaxHistoryDays);
    EXPECT_FALSE(quillory::RecordDay(start, farAhead, quillory::kDayOpened));
    const engine::LocalDate justIn = engine::AddDays(Day("2027-03-01"), kMaxHistoryDays - 1);
    EXPECT_TRUE(quillory::RecordDay(start, justIn, quillory::kDayOpened));
    const engine::LocalDate farBack = engine::AddDays(Day("2027-03-01"), -kMaxHistoryDays);
    EXPECT_FALSE(quillory::RecordDay(start, farBack, quillory::kDayOpened));
}

TEST(RunRules, TheSavedDayHistoryIsMarkedInPlaceAndAnUnreadableOneKeptAside) {
    engine::Store store;
    // Absent: nothing kept, and nothing is written until a day is marked.
    EXPECT_TRUE(quillory::ReadDayHistory(store).empty());
    quillory::RecordDayInSave(store, Day("2027-03-01"), quillory::kDayOpened);
    EXPECT_EQ(store.GetString("daysSeen"), "2027-03-01:1");
    // A press marks the day opened as well.
    quillory::RecordDayInSave(store, Day("2027-03-02"), quillory::kDayPressed);
    EXPECT_EQ(store.GetString("daysSeen"), "2027-03-01:d");
    const std::uint64_t revision = store.revision();
    quillory::RecordDayInSave(store, Day("2027-03-02"), quillory::kDayOpened);
    EXPECT_EQ(store.revision(), revision) << "a day marked again writes nothing";

    store.SetString("daysSeen", "2027-03-01:zz");
    EXPECT_TRUE(quillory::ReadDayHistory(store).empty());
    quillory::RecordDayInSave(store, Day("2027-03-04"), quillory::kDayOpened);
    EXPECT_EQ(store.GetString("daysSeenUnreadable"), "2027-03-01:zz");
    EXPECT_EQ(store.GetString("daysSeen"), "2027-03-04:1");
}

namespace {

// A history of pressed days, each given as a date.
quillory::DayHistory PressedOn(std::initializer_list<const char*> dates) {
    quillory::DayHistory history;
    for (const char* date : dates)
        history = *quillory::RecordDay(history, *engine::ParseDate(date),
                                       quillory::kDayOpened | quillory::kDayPressed);
    return history;
}

std::string Dates(const std::vector<engine::LocalDate>& days) {
    std::string out;
    for (const auto& day : days) {
        if (!out.empty()) out += ' ';
        out.append(engine::FormatDate(day));
    }
    return out;
}

}  // namespace

TEST(RunRules, AThingGrewOnThePressedDaysOfItsWaitOnly) {
    // Pressed across the end of February, with the 2nd of March only opened.
    quillory::DayHistory history =
        PressedOn({"2027-02-20", "2027-02-27", "2027-02-28", "2027-03-01", "2027-03-03",
                   "2027-03-10"});
    history = *quillory::RecordDay(history, *engine::ParseDate("2027-03-02"), quillory::kDayOpened);
    struct Case {
        const char* started;
        const char* finished;
        const char* grew;
    };
    const Case cases[] = {
        // Across the month's end; the day only opened is no growing day.
        {"2027-02-27", "2027-03-03", "2027-02-27 2027-02-28 2027-03-01 2027-03-03"},
        // Both ends count.
        {"2027-03-01", "2027-03-01", "2027-03-01"},
        {"2027-03-03", "2027-03-10", "2027-03-03 2027-03-10"},
        // Days outside the history, before and after it, were never pressed.
        {"2027-01-01", "2027-02-20", "2027-02-20"},
        {"2027-03-11", "2027-04-30", ""},
        // Begun after it was finished (the clock was turned back in between): none.
        {"2027-03-03", "2027-03-01", ""},
        // No first day kept, or one that does not read: none.
        {"", "2027-03-03", ""},
        {"2027-02-30", "2027-03-03", ""},
        {"27.02.2027", "2027-03-03", ""},
        {"2027-02-27", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.started) + " to " + c.finished);
        EXPECT_EQ(Dates(quillory::GrowingDays(history, c.started, c.finished)), c.grew);
    }
    EXPECT_TRUE(quillory::GrowingDays({}, "2027-02-27", "2027-03-03").empty());
}

TEST(RunRules, TheRunInProgressBeganItsWaitBeforeTheDayItIsDue) {
    SavedRun run;
    run.firstTime = 1;
    run.days = 10;
    EXPECT_EQ(quillory::RunStarted(run, "2027-03-05"), *engine::ParseDate("2027-02-23"));
    // No run, a complete one (it is on the shelf), no wait or no due day that reads: unknown.
    SavedRun none = run;
    none.firstTime = 0;
    SavedRun complete = run;
    complete.thingComplete = 1;
    SavedRun noWait = run;
    noWait.days = 0;
    EXPECT_EQ(quillory::RunStarted(none, "2027-03-05"), std::nullopt);
    EXPECT_EQ(quillory::RunStarted(complete, "2027-03-05"), std::nullopt);
    EXPECT_EQ(quillory::RunStarted(noWait, "2027-03-05"), std::nullopt);
    EXPECT_EQ(quillory::RunStarted(run, ""), std::nullopt);
    EXPECT_EQ(quillory::RunStarted(run, "2027-13-01"), std::nullopt);
    // A wait that would have begun before the calendar's first day.
    EXPECT_EQ(quillory::RunStarted(run, "0001-01-05"), std::nullopt);
}
