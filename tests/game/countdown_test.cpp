#include <gtest/gtest.h>

#include "engine/calendar/date_text.h"
#include "engine/calendar/local_time.h"
#include "engine/ui/text.h"
#include "game/mainscreen/ui_controller.h"
#include "tests/game/game_fixture.h"
#include "tests/scoped_zone.h"

namespace {

engine::LocalDateTime At(const char* text, int ms = 0) {
    auto t = *engine::ParseDateTime(text);
    t.millisecond = ms;
    return t;
}

}  // namespace

// The clock's reading at a wall time; `later` picks the second pass of a repeated hour.
engine::ClockReading Reading(const engine::LocalDateTime& wall, bool later = false) {
    const std::int64_t instant = engine::InstantOf(wall) + (later ? 3'600'000 : 0);
    return {instant, engine::LocalTimeAt(instant)};
}

TEST(Countdown, ShowsTheRealTimeLeftUntilMidnight) {
    struct Case {
        const char* zone;
        engine::LocalDateTime now;
        bool secondPass;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"Europe/Berlin", At("2027-03-01T21:14:05", 250), false, "2h 45min 54s"},
        {"Europe/Berlin", At("2027-03-01T23:59:59", 500), false, "0h 0min 0s"},
        {"Europe/Berlin", At("2027-03-01T00:00:00"), false, "24h 0min 0s"},
        // The spring night loses an hour, the autumn night gains one.
        {"Europe/Berlin", At("2027-03-28T00:30:00"), false, "22h 30min 0s"},
        {"Europe/Berlin", At("2027-10-31T00:30:00"), false, "24h 30min 0s"},
        {"America/New_York", At("2027-03-14T01:00:00"), false, "22h 0min 0s"},
        {"Australia/Lord_Howe", At("2027-04-04T00:00:00"), false, "24h 30min 0s"},
        // The hour that repeats: each pass counts from where it truly is.
        {"Europe/Berlin", At("2027-10-31T02:30:00"), false, "22h 30min 0s"},
        {"Europe/Berlin", At("2027-10-31T02:30:00"), true, "21h 30min 0s"},
        {"America/Santiago", At("2027-04-03T23:30:00"), false, "1h 30min 0s"},
        {"America/Santiago", At("2027-04-03T23:30:00"), true, "0h 30min 0s"},
        // The calendar's last day ends at its last millisecond.
        {"UTC", At("9999-12-31T23:00:00"), false, "1h 0min 0s"},
    };
    for (const auto& c : cases) {
        ScopedZone zone(c.zone);
        const engine::ClockReading now = Reading(c.now, c.secondPass);
        if (c.secondPass) {
            ASSERT_EQ(now.local, c.now) << c.zone << ": not a repeated hour";
        }
        EXPECT_EQ(quillory::CountdownText(now), c.text)
            << c.zone << " " << engine::FormatDateTime(c.now) << (c.secondPass ? " (again)" : "");
    }
}

// The main screen's countdown through the game's own clock, in the second pass of the hour.
TEST_F(GameFixture, TheCountdownCountsTheRepeatedHourFromTheTrueInstant) {
    struct Case {
        const char* zone;
        const char* wall;
        const char* text;  // one frame (16 ms) after the clock reached the second pass
    };
    const Case cases[] = {
        {"Europe/Berlin", "2027-10-31T02:30:00", "21h 29min 59s"},
        {"America/Santiago", "2027-04-03T23:30:00", "0h 29min 59s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        ScopedZone zone(c.zone);
        StartWithRun(7, 1, 0, 1.0f);
        session->clock().SetInstant(engine::InstantOf(At(c.wall)) + 3'600'000);
        session->Frames(1);
        EXPECT_EQ(app().Find("Countdown")->GetComponent<engine::Text>()->text, c.text);
    }
}

// The label is written only when its second turns: it must still follow every turn, a clock
// moved either way, and a text someone else put on it.
TEST_F(GameFixture, TheCountdownFollowsEachSecondAClockMovedEitherWayAndAnOverwrittenLabel) {
    StartWithRun(7, 1, 0, 1.0f);
    auto text = [&] { return app().Find("Countdown")->GetComponent<engine::Text>()->text; };
    session->clock().Set(At("2027-03-01T10:00:00"));
    session->Frames(1);
    EXPECT_EQ(text(), "13h 59min 59s");
    session->Frames(58);  // 0.98 s in: the same second
    EXPECT_EQ(text(), "13h 59min 59s");
    session->Frames(2);
    EXPECT_EQ(text(), "13h 59min 58s");
    struct Move {
        engine::ClockOffset by;
        const char* text;
    };
    const Move moves[] = {
        {{0, 2 * 3'600'000}, "11h 59min 58s"},  // forwards
        {{0, -5'000}, "12h 0min 3s"},           // back a few seconds
        {{0, 1'000}, "12h 0min 2s"},            // on by exactly one second
        {{1, 0}, "12h 0min 2s"},                // the same wall time a day later
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.text);
        session->clock().Shift(m.by);
        session->Frames(1);
        EXPECT_EQ(text(), m.text);
    }
    app().Find("Countdown")->GetComponent<engine::Text>()->text = "elsewhere";
    session->Frames(1);
    EXPECT_EQ(text(), "12h 0min 2s");
}
