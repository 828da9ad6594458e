// The evolve button's day check against what devices do to their clocks: travellers changing
// zones, clocks turned back, clocks run far ahead.
#include <gtest/gtest.h>

#include <limits>

#include "engine/calendar/date_text.h"
#include "engine/calendar/local_time.h"
#include "tests/game/game_fixture.h"
#include "tests/scoped_zone.h"

namespace {

engine::LocalDateTime At(const char* text) {
    return *engine::ParseDateTime(text);
}

std::size_t Warnings(const engine::EventLog& events) {
    std::size_t count = 0;
    for (const auto& line : events.lines()) count += line.rfind("warning:", 0) == 0;
    return count;
}

struct RunState {
    int firstTime, dots, presses;
    float stage;
    std::string lastDay;
};

struct DayCheckFixture : GameFixture {
    RunState State() {
        auto& store = app().store();
        return {store.GetInt("firstTime"), store.GetInt("daysSinceLast"),
                store.GetInt("timesButtonPressed"), store.GetFloat("n"),
                store.GetString("lastDay")};
    }
    // A run of a 7-day heart whose dots were last credited at 09:00 on 2 March in Auckland,
    // by the game's own day check.
    void StartInAuckland(int dots, int presses, float stage) {
        session->clock().Set(At("2027-03-02T09:00:00"));
        StartWithRun(7, dots - 1, presses, stage);  // lastDay 1 March: one dot comes on top
        ASSERT_EQ(State().lastDay, "2027-03-02");
        ASSERT_EQ(State().dots, dots);
    }
};

}  // namespace

TEST_F(DayCheckFixture, FlyingWestTakesNothingAwayButTurningTheClockBackDoes) {
    struct Case {
        const char* what;
        int dots, presses;
        float stage;
        bool fly;      // true: to Honolulu within a minute; false: the clock one day back
        bool oldSave;  // a save from before the instant of the day check was kept
        RunState expected;
    };
    // Auckland (UTC+13 in March) to Honolulu (UTC-10): 09:00 on 2 March becomes 10:00 on 1 March.
    const Case cases[] = {
        {"first day of the run, flying west",
         1,
         0,
         1.0f,
         true,
         false,
         {1, 1, 0, 1.0f, "2027-03-01"}},
        {"mid-run, flying west", 3, 2, 3.0f, true, false, {1, 3, 2, 3.0f, "2027-03-01"}},
        // The clock turned back in one zone still counts as the rules say.
        {"first day of the run, clock back",
         1,
         0,
         1.0f,
         false,
         false,
         {0, 1, 0, 1.0f, "2027-03-01"}},
        {"mid-run, clock back", 3, 2, 3.0f, false, false, {1, 3, 1, 2.0f, "2027-03-01"}},
        // Without the instant a westward flight cannot be told from a clock turned back.
        {"old save, flying west", 3, 2, 3.0f, true, true, {1, 3, 1, 2.0f, "2027-03-01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedZone auckland("Pacific/Auckland");
        StartInAuckland(c.dots, c.presses, c.stage);
        if (c.oldSave) app().store().SetString("lastDayInstant", "");
        if (c.fly) {
            ScopedZone honolulu("Pacific/Honolulu");
            session->clock().Shift({0, 40 * 1000});
            session->Frames(2);
            const RunState s = State();
            EXPECT_EQ(s.firstTime, c.expected.firstTime);
            EXPECT_EQ(s.dots, c.expected.dots);
            EXPECT_EQ(s.presses, c.expected.presses);
            EXPECT_EQ(s.stage, c.expected.stage);
            EXPECT_EQ(s.lastDay, c.expected.lastDay);
            if (c.oldSave || c.expected.firstTime == 0) continue;
            // Midnight in Honolulu is a new day there, with its dot.
            session->clock().Set(At("2027-03-02T00:00:05"));
            session->Frames(2);
            EXPECT_EQ(State().dots, c.dots + 1);
            EXPECT_EQ(State().lastDay, "2027-03-02");
        } else {
            session->clock().Shift({-1, 0});
            session->Frames(2);
            const RunState s = State();
            EXPECT_EQ(s.firstTime, c.expected.firstTime);
            EXPECT_EQ(s.dots, c.expected.dots);
            EXPECT_EQ(s.presses, c.expected.presses);
            EXPECT_EQ(s.stage, c.expected.stage);
            EXPECT_EQ(s.lastDay, c.expected.lastDay);
        }
    }
}

TEST_F(DayCheckFixture, DotsOfACompleteThingStopAtTheLargestCount) {
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    StartWithRun(7, kMax - 1, 8, 8.0f, 1);
    EXPECT_EQ(app().store().GetInt("daysSinceLast"), kMax - 1);
    for (int jump = 0; jump < 2; ++jump) {
        session->clock().Shift({1000, 0});
        session->Frames(2);
        EXPECT_EQ(app().store().GetInt("daysSinceLast"), kMax) << "jump " << jump;
    }
}

TEST_F(DayCheckFixture, AClockPastTheCalendarsEndReadsAsItsLastMomentAndWarnsOnce) {
    StartWithRun(7, 1, 8, 8.0f, 1);
    const std::size_t warningsBefore = Warnings(session->events());
    session->clock().Set(At("9999-12-31T23:59:58"));
    session->Frames(4 * 60);  // two seconds before the end, two after
    EXPECT_EQ(Warnings(session->events()), warningsBefore + 1);
    EXPECT_EQ(app().store().GetString("lastDay"), "9999-12-31");
    EXPECT_EQ(app().store().GetInt("daysSinceLast"),
              1 + engine::DaysBetween({2027, 3, 1}, {9999, 12, 31}));
    // The day check goes on: turned back to a real date, the clock is noticed at once (the
    // Thing is complete, so nothing is taken back).
    session->clock().Set(At("2027-03-05T09:00:00"));
    session->Frames(2);
    EXPECT_EQ(app().store().GetString("lastDay"), "2027-03-05");
}

// The check reads the wall time only when the clock's second turns or the save changed: the
// midnight that passes while the screen is up, and a save changed within one second, are
// both seen in the frame they happen.
TEST_F(DayCheckFixture, AMidnightPassedOnScreenAndASaveChangedWithinASecondAreSeenAtOnce) {
    StartWithRun(7, 2, 0, 1.0f);
    session->clock().Set(At("2027-03-01T23:59:59"));
    session->Frames(59);  // 23:59:59.983
    EXPECT_EQ(State().dots, 2);
    EXPECT_EQ(State().lastDay, "2027-03-01");
    session->Frames(1);  // midnight
    EXPECT_EQ(State().dots, 3);
    EXPECT_EQ(State().lastDay, "2027-03-02");

    // Within one second: the day saved is moved back by someone else, as a backup brought
    // back would; the check sees it in the next frame, whose second is the same.
    session->clock().Set(At("2027-03-02T12:00:00"));
    session->Frames(1);
    app().store().SetString("lastDay", "2027-02-28");
    session->Frames(1);
    EXPECT_EQ(State().lastDay, "2027-03-02");
    EXPECT_EQ(State().dots, 5);
}
