// Saves the game did not write: edited by hand, left by a faulty build, or put in place by
// something else entirely. None may crash the game, and none may cost the player the rest of
// the save.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/calendar/date_text.h"
#include "engine/store/store.h"
#include "engine/testing/headless_session.h"
#include "game/core/button_script.h"
#include "game/core/saved_ranges.h"
#include "game/core/thing.h"
#include "game/testing/headless_start.h"

namespace {

using Value = std::variant<int, float>;

struct HostileSave : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("quillory-hostile-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::headless::HeadlessSession> session;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(dir);
    }
    // A run of the cake in progress, as the game itself would have saved it, with one value
    // replaced.
    void WriteRun(const std::string& key, const Value& value) {
        std::filesystem::remove_all(dir);
        engine::Store store;
        store.Open(dir / "save.json");
        store.SetString("currentThing", "cake");
        store.SetString("language", "German");
        store.SetInt("firstTime", 1);
        store.SetInt("days", 10);
        store.SetInt("timesButtonPressed", 3);
        store.SetFloat("n", 2.0f);
        store.SetInt("daysSinceLast", 2);
        store.SetString("lastDay", "2027-03-01");
        store.SetInt("timesCakePressed", 12);
        if (const int* number = std::get_if<int>(&value))
            store.SetInt(key, *number);
        else
            store.SetFloat(key, std::get<float>(value));
        ASSERT_TRUE(store.Flush());
    }
    void Start(const char* now = "2027-03-01T09:00:00") {
        quillory::LaunchOptions options;
        options.saveDir = dir;
        options.seed = 1;
        options.headless = true;
        session = std::make_unique<engine::headless::HeadlessSession>(
            [options](engine::headless::AppSeed seed) {
                return quillory::MakeApp(options, std::move(seed));
            },
            *engine::ParseDateTime(now));
        session->Frames(3);
    }
    engine::Store& store() { return session->app().store(); }
    int Warnings(const std::string& about) {
        int count = 0;
        for (const auto& line : session->events().lines())
            count += line.rfind("warning: ", 0) == 0 && line.find(about) != std::string::npos;
        return count;
    }
    void Press() { session->app().FindObjectOfType<quillory::ButtonScript>()->UpgradeThing(); }
};

}  // namespace

TEST_F(HostileSave, EachNumberOutsideItsKeysRangeIsBroughtBackWithOneWarning) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::string key;
        Value stored;
        Value expected;
    };
    // The cake has 7 images, so a run still going stands at stage 6 at most.
    const std::vector<Case> cases = {
        {"firstTime", 7, 1},
        {"days", -5, 0},
        {"days", INT_MAX, quillory::MaxWaitDays()},
        {"timesButtonPressed", -5, 0},
        {"thingComplete", 2, 1},
        {"daysSinceLast", -3, 0},
        {"darkmode", -1, 0},
        {"darkModeSwitchedSinceEntering", INT_MIN, 0},
        {"appOpenedBefore", 9, 1},
        // Brought to 0, then the start's streak counts at least 1 and the two dots waiting in
        // this run are at once the dot record.
        {"daysInRow", -2, 1},
        {"notificationDotHighScore", -1, 2},
        {"timesCakePressed", -12, 0},
        {"timesEggCompleted", INT_MIN, 0},
        {"n", nan, 1.0f},
        {"n", -inf, 1.0f},
        {"n", inf, 1.0f},
        {"n", -3.0f, 1.0f},
        {"n", 0.0f, 1.0f},
        {"n", 2.5f, 2.0f},
        {"n", 1e30f, 6.0f},
        {"n", 50.0f, 6.0f},
    };
    for (const Case& c : cases) {
        const std::string shown = std::holds_alternative<int>(c.stored)
                                      ? std::to_string(std::get<int>(c.stored))
                                      : std::to_string(std::get<float>(c.stored));
        SCOPED_TRACE(c.key + " = " + shown);
        WriteRun(c.key, c.stored);
        Start();
        if (const int* expected = std::get_if<int>(&c.expected)) {
            EXPECT_EQ(store().GetInt(c.key), *expected);
        } else {
            EXPECT_EQ(store().GetFloat(c.key), std::get<float>(c.expected));
        }
        EXPECT_EQ(Warnings(c.key + " = "), 1) << "one warning for the one bad value";
        EXPECT_EQ(Warnings(""), 1) << "and none for the rest of the save";
        // The rest of the save is still the player's.
        EXPECT_EQ(store().GetString("currentThing"), "cake");
        EXPECT_EQ(store().GetString("language"), "German");
        if (c.key != "timesCakePressed") {
            EXPECT_EQ(store().GetInt("timesCakePressed"), 12);
        }
        // The game goes on from there.
        session->Restart();
        session->Frames(2);
        EXPECT_EQ(Warnings(c.key + " = "), 1) << "a mended value stays mended";
        session.reset();
    }
}

TEST_F(HostileSave, CountersAtTheIntMaximumHoldThereInsteadOfWrapping) {
    struct Case {
        const char* key;
        const char* now;
        bool press;
    };
    const Case cases[] = {
        {"timesButtonPressed", "2027-03-01T09:00:00", true},  // a press adds one
        {"days", "2027-03-01T09:00:00", true},                // the pace divides by days + 1
        {"daysSinceLast", "2027-03-04T09:00:00", false},      // a new day credits three dots
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        WriteRun(c.key, INT_MAX);
        Start(c.now);
        if (c.press) Press();
        session->Frames(2);
        for (const char* key : {"timesButtonPressed", "days", "daysSinceLast"})
            EXPECT_GE(store().GetInt(key), 0) << key;
        EXPECT_EQ(store().GetInt("daysSinceLast"),
                  c.key == std::string("daysSinceLast") ? INT_MAX : 2 - (c.press ? 1 : 0));
        if (c.key == std::string("timesButtonPressed")) {
            EXPECT_EQ(store().GetInt("timesButtonPressed"), INT_MAX);
        }
        session.reset();
    }
}

TEST(SaturatingAdd, HoldsAtTheEnds) {
    EXPECT_EQ(quillory::SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(quillory::SaturatingAdd(INT_MAX - 2, 3), INT_MAX);
    EXPECT_EQ(quillory::SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(quillory::SaturatingAdd(40, 2), 42);
}
