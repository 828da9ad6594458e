#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/calendar/date_text.h"
#include "engine/platform/assets.h"
#include "engine/testing/script.h"
#include "engine/testing/ui_commands.h"
#include "engine/ui/build.h"

using engine::App;
using engine::headless::AppSeed;
using engine::headless::HeadlessSession;
using engine::headless::ScriptRunner;

namespace {

// Writes what it sees of the device clock and of its own life into the store every frame.
class ClockWatcher : public engine::Component {
public:
    void Update() override {
        app().store().SetString("today", engine::FormatDate(app().clock().Today()));
        app().store().SetInt("frames", app().store().GetInt("frames") + 1);
    }
};

struct DriverFixture : ::testing::Test {
    std::filesystem::path dir;
    std::unique_ptr<HeadlessSession> session;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("quillory-driver-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto factory = [this](AppSeed seed) {
            App::Config config;
            config.clock = std::move(seed.clock);
            config.events = std::move(seed.events);
            auto app = std::make_unique<App>(std::move(config));
            app->store().Open(dir / "save.json");
            app->RegisterScene("Main", [](engine::Scene& s) {
                s.CreateRoot("Watcher").AddComponent<ClockWatcher>();
            });
            app->LoadSceneNow("Main");
            return app;
        };
        session = std::make_unique<HeadlessSession>(factory,
                                                    *engine::ParseDateTime("2027-03-01T23:59:58"));
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(dir);
    }
    int Run(const std::string& script, std::string* errors = nullptr) {
        std::ostringstream out, err;
        ScriptRunner runner(*session, out, err);
        std::istringstream in(script);
        const int status = runner.Run(in, "test.qs");
        if (errors) *errors = err.str();
        return status;
    }
};

}  // namespace

TEST_F(DriverFixture, TheClockMovesWithGameTimeAndByHandAndRestartKeepsTheSave) {
    EXPECT_EQ(Run("frames 60\n"
                  "expect pref today = \"2027-03-01\"\n"
                  "wait 1.5\n"
                  "expect pref today = \"2027-03-02\"\n"  // midnight passed while playing
                  "clock +3d\n"
                  "frames 1\n"
                  "expect pref today = \"2027-03-05\"\n"
                  "expect pref frames = 151\n"
                  "restart\n"
                  "expect pref frames = 151\n"
                  "expect pref today = \"2027-03-05\"\n"
                  "clock set 2030-01-01T12:00:00\n"
                  "frames 1\n"
                  "expect pref today = \"2030-01-01\"\n"
                  "expect pref frames = 152\n"),
              0);
}

TEST_F(DriverFixture, WhilePausedOnlyTheClockMovesAndPausingSaves) {
    Run("frames 5\n");
    EXPECT_TRUE(session->app().store().dirty()) << "saves are at most a second apart";
    Run("pause\n");
    EXPECT_FALSE(session->app().store().dirty()) << "going to the background saves at once";
    EXPECT_EQ(Run("wait 10\n"
                  "expect pref frames = 5\n"
                  "resume\n"
                  "frames 1\n"
                  "expect pref frames = 6\n"
                  "expect pref today = \"2027-03-02\"\n"),
              0);
}

TEST_F(DriverFixture, AFailingLineStopsTheRunAndIsNamed) {
    std::string errors;
    EXPECT_EQ(Run("frames 1\n"
                  "# a comment\n"
                  "\n"
                  "expect pref frames = 2\n"
                  "frames 100\n",
                  &errors),
              1);
    EXPECT_NE(errors.find("test.qs:4: expect pref frames = 2"), std::string::npos) << errors;
    EXPECT_NE(errors.find("pref frames is 1"), std::string::npos) << errors;
    EXPECT_EQ(session->app().store().GetInt("frames"), 1) << "nothing after the failure ran";

    for (const char* bad : {"bogus command", "frames x", "clock +3y", "set pref k 3",
                            "expect scene Elsewhere", "expect event \"never\"", "tap-at 1 2"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Run(std::string(bad) + "\n", &errors), 1);
        EXPECT_NE(errors.find("test.qs:1:"), std::string::npos) << errors;
    }
}

TEST_F(DriverFixture, EventExpectationsSearchForward) {
    auto& events = session->events();
    events.Add("sound: Wiggle");
    events.Add("sound: Error");
    EXPECT_EQ(Run("expect event \"sound: Error\"\nexpect no-event \"sound: Wiggle\"\n"), 0);
    EXPECT_EQ(Run("expect event \"sound: Error\"\nexpect event \"sound: Error\"\n"), 1)
        << "the second match must come after the first";
}

// The driver draws a restarted game with a display of its own, though the new app may well
// live where the old one did: every run finds "disc.svg" in a folder of its own, in a colour
// of its own, and each screenshot must show that run's colour.
TEST_F(DriverFixture, EveryRestartedAppGetsAFreshDisplay) {
    constexpr int kRuns = 6;
    const auto blue = [](int run) { return 0x40 + 0x20 * run; };
    for (int run = 0; run < kRuns; ++run) {
        char fill[8];
        std::snprintf(fill, sizeof fill, "#2000%02x", blue(run));
        std::filesystem::create_directories(dir / std::to_string(run));
        std::ofstream(dir / std::to_string(run) / "disc.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
               "<rect width='10' height='10' fill='"
            << fill << "'/></svg>";
    }
    int runs = 0;
    auto factory = [this, &runs](AppSeed seed) {
        App::Config config;
        config.clock = std::move(seed.clock);
        config.events = std::move(seed.events);
        auto app = std::make_unique<App>(std::move(config));
        app->Service<engine::Assets>().AddRoot(dir / std::to_string(runs++));
        app->RegisterScene("Main", [](engine::Scene& s) {
            auto canvas = engine::ui::Node(s, "Canvas").Canvas();
            engine::ui::Node(canvas, "Disc").Fill().Image("disc.svg");
        });
        app->LoadSceneNow("Main");
        return app;
    };
    session =
        std::make_unique<HeadlessSession>(factory, *engine::ParseDateTime("2027-03-01T09:00:00"));
    std::ostringstream out, err;
    ScriptRunner runner(*session, out, err);
    engine::headless::RegisterUiCommands(runner, 40, 40);
    std::string script;
    for (int run = 0; run < kRuns; ++run) {
        script += "frames 1\nscreenshot " +
                  (dir / ("shot" + std::to_string(run) + ".png")).string() + "\n";
        if (run + 1 < kRuns) script += "restart\n";
    }
    std::istringstream in(script);
    ASSERT_EQ(runner.Run(in, "restarts.qs"), 0) << err.str();
    for (int run = 0; run < kRuns; ++run) {
        SDL_Surface* shot =
            IMG_Load((dir / ("shot" + std::to_string(run) + ".png")).string().c_str());
        ASSERT_NE(shot, nullptr) << run;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* centre = static_cast<const Uint8*>(rgba->pixels) + 20 * rgba->pitch + 20 * 4;
        EXPECT_EQ(centre[2], blue(run)) << "run " << run;
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(shot);
    }
}

TEST(ScriptWords, QuotedWordsKeepTheirBlanks) {
    using engine::headless::SplitWords;
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"tap Button", {"tap", "Button"}},
        {"  expect text \"Countdown until\" = \"12 Evolution Dots\" ",
         {"expect", "text", "\"Countdown until\"", "=", "\"12 Evolution Dots\""}},
        {"set pref name = \"\"", {"set", "pref", "name", "=", "\"\""}},
        {"", {}},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(SplitWords(line), words) << line;
    EXPECT_THROW(SplitWords("tap \"open"), engine::headless::ScriptError);
}

TEST(QuilloryBinary, AFailingScriptExitsWithStatusOne) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("quillory-bin-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "fail.qs") << "frames 2\nexpect pref days = 7\n"; }
    const std::string command = std::string(QUILLORY_BINARY) + " --headless --save-dir " +
                                dir.string() + " --now 2027-03-01T09:00:00 --script " +
                                (dir / "fail.qs").string() + " 2>" + (dir / "err.txt").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream err(dir / "err.txt");
    const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("fail.qs:2:"), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}
