#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "engine/calendar/date_text.h"
#include "engine/platform/assets.h"
#include "engine/testing/script.h"
#include "engine/testing/ui_commands.h"
#include "engine/testing/world_commands.h"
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
        engine::headless::RegisterUiCommands(runner, 540, 960);
        engine::headless::RegisterWorldCommands(runner);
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

TEST_F(DriverFixture, SetPrefStoresWhatTheGameReadsAFloatKeyAs) {
    std::ostringstream out, err;
    ScriptRunner runner(*session, out, err);
    runner.DeclareFloatKey("stage");
    auto& store = session->app().store();
    runner.RunLine("set pref stage = 4");
    EXPECT_EQ(store.GetFloat("stage"), 4.0f);
    runner.RunLine("set pref stage = 2.5");
    EXPECT_EQ(store.GetFloat("stage"), 2.5f);
    try {
        runner.RunLine("set pref stage = \"4\"");
        ADD_FAILURE() << "a text for a float key should fail the line";
    } catch (const engine::headless::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("stage is read as a number"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(store.GetFloat("stage"), 2.5f);
    // Undeclared keys: as the store holds them, else as the literal reads.
    store.SetFloat("held", 1.0f);
    runner.RunLine("set pref held = 3");
    EXPECT_EQ(store.GetFloat("held"), 3.0f);
    runner.RunLine("set pref count = 3");
    EXPECT_EQ(store.GetInt("count"), 3);
}

TEST_F(DriverFixture, LinesThatCannotMeanWhatTheySayFailWithTheirLineAndWhy) {
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"wait 1e12", "more than one line can run"},
        {"wait nan", "seconds of 0 or more"},
        {"wait inf", "seconds of 0 or more"},
        {"wait -2", "seconds of 0 or more"},
        {"frames -100", "count of 0 or more"},
        {"frames 1e3", "not a whole number"},
        {"clock +3000000d", "outside the calendar"},
        {"clock +2147483647h", "outside the calendar"},
        {"clock -2147483648d", "outside the calendar"},
        {"hold Watcher 1e12", "more than one line can run"},
        {"tap-at nan 3", "not a finite number"},
        {"tap-at 1e39 3", "is beyond"},
        {"tap-at x 3", "not a number"},
        {"wheel Watcher inf", "not a finite number"},
        {"hold Watcher nan", "seconds of 0 or more"},
        {"hold Watcher -1", "seconds of 0 or more"},
        // Numbers past what they can mean are out of range, whatever the object; others are
        // not numbers.
        {"tap Watcher 1e308 0", "out of range: 1e308"},
        {"tap Watcher 0 -1e7", "out of range: -1e7"},
        {"tap Watcher 1e400 0", "number out of range: 1e400"},
        {"tap Watcher x 0", "not a number: x"},
        {"tap-world Watcher 0 1e308", "out of range: 1e308"},
        {"tap-world Watcher 0 y", "not a number: y"},
        {"tap Watcher/99999999999", "child index out of range: 99999999999"},
        {"tap-world Watcher/99999999999", "child index out of range: 99999999999"},
        {"wait 1e400", "number out of range"},
        {"set pref n = 1e39", "number out of range"},
        // A screenshot that cannot be written fails its line.
        {"screenshot /dev/full", "cannot write /dev/full: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string errors;
        EXPECT_EQ(Run(std::string("frames 1\n") + c.line + "\nframes 1\n", &errors), 1);
        EXPECT_NE(errors.find(std::string("test.qs:2: ") + c.line), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.why), std::string::npos) << errors;
    }
    EXPECT_EQ(session->app().store().GetInt("frames"), static_cast<int>(std::size(cases)))
        << "no bad line ran anything";
}

TEST_F(DriverFixture, ExpectingNanMatchesAStoredNan) {
    std::string errors;
    EXPECT_EQ(Run("set pref n = nan\nexpect pref n = nan\n", &errors), 0) << errors;
    EXPECT_EQ(Run("set pref n = 2.5\nexpect pref n = nan\n", &errors), 1);
    EXPECT_NE(errors.find("pref n is 2.5"), std::string::npos) << errors;
    EXPECT_EQ(Run("set pref n = nan\nexpect pref n = 2.5\n", &errors), 1);
}

TEST_F(DriverFixture, DumpsEscapeTextThatIsNotUtf8) {
    session->app().store().SetString("name\xff", "ok \xc3\x28 \xe2\x82\xac");
    session->events().Add("warning: bad \xfe byte");
    std::ostringstream out, err;
    ScriptRunner runner(*session, out, err);
    std::istringstream in("dump prefs\ndump events\n");
    EXPECT_EQ(runner.Run(in, "test.qs"), 0) << err.str();
    EXPECT_NE(out.str().find("\"name\\\\xff\": \"ok \\\\xc3( \xe2\x82\xac\""), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find(R"("warning: bad \\xfe byte")"), std::string::npos) << out.str();
}

TEST_F(DriverFixture, AScriptThatCannotBeReadFails) {
    std::ifstream folder(dir);  // opens on Linux; reading it fails
    std::ostringstream out, err;
    ScriptRunner runner(*session, out, err);
    EXPECT_EQ(runner.Run(folder, dir.string()), 1);
    EXPECT_NE(err.str().find("cannot be read"), std::string::npos) << err.str();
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

namespace {

struct BinaryRun {
    int status = -1;
    std::string errors;
    std::string output;
};

// A run that would hang ends after a minute with status 124. `shell` runs before it, in the
// same shell (limits it inherits).
BinaryRun RunBinary(const std::string& arguments, const std::filesystem::path& dir,
                    const std::string& shell = "") {
    const std::string command = shell + "timeout 60 " + QUILLORY_BINARY + " " + arguments +
                                " >" + (dir / "out.txt").string() + " 2>" +
                                (dir / "err.txt").string() + " </dev/null";
    BinaryRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    run.errors = read(dir / "err.txt");
    run.output = read(dir / "out.txt");
    return run;
}

}  // namespace

TEST(QuilloryBinary, BadCommandLinesFailWithAClearMessageAndStatusTwo) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("quillory-args-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scripts");
    struct Case {
        std::string arguments;
        const char* why;
    };
    const Case cases[] = {
        {"--headless --clock-offset +3000000d", "outside the calendar"},
        {"--headless --clock-offset -2147483648d", "outside the calendar"},
        {"--headless --clock-offset +2147483647h", "outside the calendar"},
        {"--headless --save-dir " + dir.string() + " --script " + (dir / "scripts").string(),
         "is a folder"},
        {"--headless --scene Nowhere", "there is no scene \"Nowhere\"; the scenes are "
                                       "\"Standard\", \"Heart Minigame\""},
        {"--headless --scene standard", "the scenes are"},
        {"--scene Nowhere", "there is no scene \"Nowhere\""},
        {"--headless --save-dir " + dir.string() + " --script " + (dir / "nothing.qs").string(),
         "cannot read script"},
        // A pipe nothing writes to would never end.
        {"--headless --save-dir " + dir.string() + " --script " + (dir / "pipe").string(),
         "is not a regular file"},
    };
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const BinaryRun run = RunBinary(c.arguments, dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find(c.why), std::string::npos) << run.errors;
    }
    std::filesystem::remove_all(dir);
}

TEST(QuilloryBinary, HeadlessWithoutASaveFolderPlaysOnAFreshOneAndSaysSo) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("quillory-nosave-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Where the player's save would be: HOME and XDG_DATA_HOME point into the test's folder.
    const std::string home = "HOME=" + (dir / "home").string() +
                             " XDG_DATA_HOME=" + (dir / "home" / "data").string() + " ";
    { std::ofstream(dir / "play.qs") << "frames 2\nset pref days = 9\nexpect pref days = 9\n"; }
    const std::string script =
        " --headless --now 2027-03-01T09:00:00 --script " + (dir / "play.qs").string();
    for (const std::string& saveDir : {std::string(), std::string(" --save-dir ''")}) {
        SCOPED_TRACE(saveDir.empty() ? "no --save-dir" : "an empty --save-dir");
        const std::string command = "env " + home + QUILLORY_BINARY + script + saveDir;
        const int status = std::system((command + " 2>/dev/null").c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        std::size_t files = 0;
        if (std::filesystem::exists(dir / "home"))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "home"))
                files += entry.is_regular_file();
        EXPECT_EQ(files, 0u) << "nothing was saved where the player's save lives";
    }
    const BinaryRun help = RunBinary("--help", dir);
    EXPECT_NE(help.output.find("fresh temporary folder"), std::string::npos) << help.output;
    std::filesystem::remove_all(dir);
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

TEST(QuilloryBinary, AScreenshotThatCannotBeWrittenFailsItsLine) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("quillory-shotfail-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    struct Case {
        std::string target;
        std::string limit;  // the shell's file size limit, in KiB: a disk that fills up
        const char* why;
    };
    const Case cases[] = {
        {"/dev/full", "", "No space left on device"},
        {(dir / "pipe.png").string(), "", "not a regular file"},  // nothing reads it
        {dir.string(), "", "not a regular file"},
        {(dir / "shot.png").string(), "8", "File too large"},
        {(dir / "missing" / "shot.png").string(), "", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        { std::ofstream(dir / "shot.qs") << "frames 2\nscreenshot " << c.target << "\nframes 1\n"; }
        const std::string run = "--headless --save-dir " + (dir / "save").string() +
                                " --script " + (dir / "shot.qs").string();
        const BinaryRun result =
            c.limit.empty() ? RunBinary(run, dir)
                            : RunBinary(run, dir, "trap '' XFSZ; ulimit -f " + c.limit + "; ");
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.errors.find("shot.qs:2: screenshot " + c.target), std::string::npos)
            << result.errors;
        EXPECT_NE(result.errors.find(c.why), std::string::npos) << result.errors;
    }
    // The file the full disk cut short is not left behind as if it were a picture.
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
    std::filesystem::remove_all(dir);
}

TEST(QuilloryBinary, ScreenshotsAfterRestartsDrawTheNewGame) {
    // A restarted game can be built where the last one lived; its screenshots must not be drawn
    // by the old game's renderer, whose cached pictures point at the old game's assets.
    const auto dir =
        std::filesystem::temp_directory_path() / ("quillory-shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The pictures change between the starts (first stage, complete Thing, another kind), as
    // in the sequence that drew with the old game's cache.
    const char* starts[] = {
        "set pref currentThing = \"heart\"\n",
        "set pref firstTime = 1\nset pref n = 6.0\nset pref thingComplete = 1\nset pref days = "
        "10\n",
        "set pref currentThing = \"butterfly\"\nset pref firstTime = 0\nset pref n = 1.0\n"
        "set pref thingComplete = 0\n",
        "set pref currentThing = \"cake\"\n",
    };
    std::string script = "set pref darkmode = 1\nset pref rateMessageDismissed = 1\n";
    for (int i = 0; i < 4; ++i)
        script += std::string(starts[i]) +
                  "restart\nwait 1.2\ntap-at 540 100\nwait 0.8\nscreenshot " +
                  (dir / ("shot" + std::to_string(i) + ".png")).string() + "\n";
    { std::ofstream(dir / "shots.qs") << script; }
    const std::string command = std::string(QUILLORY_BINARY) + " --headless --save-dir " +
                                dir.string() + " --size 270x480 --now 2027-03-01T09:00:00" +
                                " --script " + (dir / "shots.qs").string() + " 2>" +
                                (dir / "err.txt").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(std::filesystem::exists(dir / ("shot" + std::to_string(i) + ".png"))) << i;
    std::filesystem::remove_all(dir);
}
