// The game as a player starts it: the real program, in a window on SDL's dummy video driver
// or headless, with the environment a desktop would give it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/save_lock.h"
#include "engine/testing/script.h"
#include "game/testing/headless_start.h"
#include "tests/game/game_fixture.h"

// POSIX leaves it to the program to declare this; it holds the environment that RunProgram()
// passes on.
extern char** environ;

namespace {

struct GameRun {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    // All the program wrote to standard error, shown when a check fails.
    std::string err;
};

// Runs `program` with `args`, the test's environment changed by `env` (an empty value unsets).
GameRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& env,
                   const std::filesystem::path& errFile) {
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // Names that `env` mentions are left out here, and only those with a value are added
        // below. So no name appears twice, and an empty value ends up unset rather than set to
        // nothing.
        if (!env.count(name)) envText.push_back(entry);
    }
    for (const auto& [name, value] : env)
        if (!value.empty()) envText.push_back(name + "=" + value);
    std::vector<std::string> argText{program};
    argText.insert(argText.end(), args.begin(), args.end());
    // The lists point into the strings themselves, so argText and envText must stay alive and
    // unchanged until the program has been started. Both lists end in the null pointer that
    // posix_spawn() requires.
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> out;
        for (auto& t : texts) out.push_back(t.data());
        out.push_back(nullptr);
        return out;
    };
    auto argv = pointers(argText);
    auto envp = pointers(envText);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard error goes to a file, emptied at each start, so that it can be read after the
    // program ends; standard output is thrown away.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    GameRun run;
    // posix_spawn() does not search PATH, so `program` must be a path. If the start fails, the
    // status stays -1.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        // Waits without a time limit, so the program must end by itself.
        waitpid(pid, &status, 0);
        // A program killed by a signal, as in a crash, gives -1 and cannot be mistaken for an exit
        // status.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

GameRun RunGame(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                const std::filesystem::path& errFile) {
    return RunProgram(QUILLORY_BINARY, args, env, errFile);
}

// A file that cannot be opened reads as empty text, so callers check for that where it matters.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parsing an empty text or asking at() for an absent entry throws, so a start that saved no
// language fails the test.
std::string SavedLanguage(const std::filesystem::path& save) {
    const auto json = nlohmann::json::parse(ReadFile(save / "save.json"));
    return json.at("values").at("language").at("text").get<std::string>();
}

struct LaunchFixture : ::testing::Test {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("quillory-launch-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "save");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // A desktop session's locale: only LANG says the language.
    static std::map<std::string, std::string> Desktop(const std::string& lang) {
        // The empty values unset the other three variables, which would otherwise come from the
        // tester's own session and outrank LANG.
        return {{"SDL_VIDEODRIVER", "dummy"},
                {"SDL_AUDIODRIVER", "dummy"},
                {"LANG", lang},
                {"LANGUAGE", ""},
                {"LC_ALL", ""},
                {"LC_MESSAGES", ""}};
    }
    std::vector<std::string> Windowed() const {
        // The game has to leave after its first frame, because RunProgram() waits for its end and
        // nobody closes the window.
        return {"--save-dir", (dir / "save").string(), "--first-frame-exit"};
    }
};

}  // namespace

TEST_F(LaunchFixture, TheFirstStartInAWindowSpeaksTheSystemsLanguage) {
    const std::pair<const char*, const char*> cases[] = {{"de_DE.UTF-8", "German"},
                                                         {"fr_FR.UTF-8", "French"},
                                                         {"es_ES.UTF-8", "Spanish"},
                                                         {"en_GB.UTF-8", "English"}};
    for (const auto& [lang, language] : cases) {
        SCOPED_TRACE(lang);
        // Without this, the second case would find the language saved by the first and would no
        // longer be a first start.
        std::filesystem::remove_all(dir / "save");
        const GameRun run = RunGame(Windowed(), Desktop(lang), dir / "err.txt");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(SavedLanguage(dir / "save"), language);
        // Later starts keep the language the first one chose, whatever the system says now.
        const GameRun again = RunGame(Windowed(), Desktop("it_IT.UTF-8"), dir / "err.txt");
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(SavedLanguage(dir / "save"), language);
    }
}

TEST_F(LaunchFixture, ASecondStartOnTheSameSaveSaysSoAndWritesNothing) {
    // A first game, played for a moment, leaves its save.
    ASSERT_EQ(RunGame(Windowed(), Desktop("en_GB.UTF-8"), dir / "err.txt").status, 0);
    // Kept byte for byte, so that any write by a refused start shows up in the comparison below.
    const std::string saved = ReadFile(dir / "save" / "save.json");
    ASSERT_FALSE(saved.empty());
    {
        { std::ofstream(dir / "play.qs") << "frames 2\nclock +1d\nframes 2\n"; }
        // The first game is running again, holding its folder.
        engine::SaveFolderLock::Outcome outcome;
        std::string error;
        // The test process itself plays the running game. The lock lasts as long as `running`,
        // which is to the end of this block, so the start after the block finds the folder free.
        auto running = engine::SaveFolderLock::Acquire(dir / "save", outcome, error);
        ASSERT_EQ(outcome, engine::SaveFolderLock::Outcome::Held) << error;
        const std::vector<std::vector<std::string>> seconds = {
            Windowed(),
            {"--headless", "--save-dir", (dir / "save").string(), "--script",
             (dir / "play.qs").string()},
        };
        for (const auto& args : seconds) {
            SCOPED_TRACE(args[0]);
            const GameRun second = RunGame(args, Desktop("en_GB.UTF-8"), dir / "err.txt");
            // Status 3 together with the message marks a folder in use; both the windowed and the
            // scripted headless start must refuse in this way.
            EXPECT_EQ(second.status, 3);
            EXPECT_NE(second.err.find("already open"), std::string::npos) << second.err;
            EXPECT_EQ(ReadFile(dir / "save" / "save.json"), saved);
        }
    }
    // Once the first game has ended, the folder is free again.
    const GameRun later = RunGame(Windowed(), Desktop("en_GB.UTF-8"), dir / "err.txt");
    EXPECT_EQ(later.status, 0) << later.err;
}

TEST(SaveFolderLock, IsHeldByOneHolderAtATimeAndFreedWithIt) {
    // Neither "new" nor "folder" exists yet, so taking the lock has to work for a save folder that
    // is still to be made.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("quillory-lock-" + std::to_string(::getpid())) / "new" / "folder";
    engine::SaveFolderLock::Outcome outcome;
    std::string error;
    auto first = engine::SaveFolderLock::Acquire(dir, outcome, error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(outcome, engine::SaveFolderLock::Outcome::Held);
    // Refused even within the same process, with an empty result and Busy as the outcome, while
    // `first` still holds the folder.
    EXPECT_FALSE(engine::SaveFolderLock::Acquire(dir, outcome, error));
    EXPECT_EQ(outcome, engine::SaveFolderLock::Outcome::Busy);
    // Letting go of the holder is enough to free the folder; nothing is deleted in between.
    first.reset();
    EXPECT_TRUE(engine::SaveFolderLock::Acquire(dir, outcome, error));
    // Two levels up is the folder named after the process, so the whole tree goes and not just its
    // innermost folder.
    std::filesystem::remove_all(dir.parent_path().parent_path());
}

TEST_F(GameFixture, TheDriversSetPrefWritesTheStageAsTheFloatTheThingReads) {
    std::ostringstream out, err;
    engine::headless::ScriptRunner runner(*session, out, err);
    // Comes before the line is run, since "4" has no decimal point to mark it as a float and the
    // stage must still be readable with GetFloat().
    quillory::DeclareSavedKeys(runner);
    runner.RunLine("set pref n = 4");
    EXPECT_EQ(app().store().GetFloat("n"), 4.0f);
}

TEST_F(LaunchFixture, TheScenarioRunnerLeavesNoSaveFolderBehind) {
    { std::ofstream(dir / "pass.qs") << "#! --now 2027-03-01T09:00:00\nframes 2\n"; }
    { std::ofstream(dir / "fail.qs") << "frames 2\nexpect pref days = 7\n"; }
    std::filesystem::create_directories(dir / "tmp");
    // The failing script matters as much as the passing one: a fresh save does not have 7 days to
    // wait, so the expectation fails, the runner returns 1, and the folder must be gone all the
    // same.
    const std::pair<const char*, int> cases[] = {{"pass.qs", 0}, {"fail.qs", 1}};
    for (const auto& [script, status] : cases) {
        SCOPED_TRACE(script);
        auto env = Desktop("en_GB.UTF-8");
        // Gives the runner a temporary folder of its own, empty at the start, so whatever it
        // leaves there is seen. The change reaches only the started program, and err.txt lies
        // outside the folder so as not to count.
        env["TMPDIR"] = (dir / "tmp").string();
        const GameRun run =
            RunProgram(QUILLORY_TEST_DIR "/scenarios/run.sh",
                       {QUILLORY_BINARY, (dir / script).string()}, env, dir / "err.txt");
        EXPECT_EQ(run.status, status) << run.err;
        EXPECT_TRUE(std::filesystem::is_empty(dir / "tmp"));
    }
}
