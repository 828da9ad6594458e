// The Quillory's command line: the game in a window, or headless under a script.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL_filesystem.h>

#include "app/version.h"
#include "engine/calendar/clock.h"
#include "engine/calendar/date_text.h"
#include "engine/calendar/local_time.h"
#include "engine/desktop/desktop_backend.h"
#include "engine/desktop/desktop_loop.h"
#include "engine/desktop/desktop_paths.h"
#include "engine/desktop/desktop_services.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/store/save_lock.h"
#include "engine/store/store.h"
#include "engine/testing/script.h"
#include "engine/testing/ui_commands.h"
#include "engine/testing/world_commands.h"
#include "game/scenes/scenes.h"
#include "game/testing/headless_start.h"

namespace {

const char* kUsage = R"(Usage: quillory [options]

  --save-dir DIR            where the save file lives (default: the per-user data folder;
                            with --headless, a fresh temporary folder removed at the end,
                            so a script never touches the player's save)
  --now YYYY-MM-DDTHH:MM:SS start the device clock at this local time
  --clock-offset +3d        move the device clock (d, h, m or s), to try the game across days
  --device-language NAME    pretend the device speaks NAME ("German", "French", ...)
  --size WxH                window or screen size in pixels (default 540x960)
  --dpi N                   screen density
  --scene NAME              start in another scene
  --seed N                  seed the random numbers
  --first-frame-exit        quit after the first frame is shown (start-up timing)
  --headless                no window: fixed 1/60 s frames on a fake clock, for scripts
  --script FILE             with --headless: run this script (standard input when absent)
  --help-script             the script commands
  --help, --version

One game runs on a save folder at a time: a second start on it says so and exits with
status 3, changing nothing.
)";

const char* kScriptHelp = R"(Script commands (one per line, # starts a comment):
  frames N | wait SECONDS                 advance game time (the device clock moves with it)
  clock set YYYY-MM-DDTHH:MM:SS | clock +3d | clock -1d | clock +2h | clock -30m | clock +10s
  zone Europe/Berlin                      the device moves to another time zone
  pause | resume | restart                background, foreground, a new process on the same save
  set pref KEY = 3 | = 1.5 | = "text"     (a key the game reads as a float, like n, stores 3.0)
  tap OBJ | hold OBJ SECONDS | release | touch OBJ | untouch | tap-at X Y | wheel OBJ STEPS
  tap OBJ DX DY                           a point of OBJ's own rectangle, DX DY canvas units
                                          from its centre along its axes; any hit is taken
  type TEXT | key escape | key enter | key backspace
  key tab | key shift+tab | key space | key up | key down | key left | key right
  key pageup | key pagedown | key home | key end    (a key pressed and let go in one frame)
  hold-key KEY SECONDS                    a key held down, then let go (a long press of Enter)
  screenshot PATH
  picture-card N|finished PATH            the picture card "Share" makes of a finished Thing
                                          (N: its place on the shelf, 0 the newest), as PNG
  expect pref KEY = VALUE | expect text OBJ = "TEXT" | expect active OBJ = true|false
  expect interactable OBJ = true|false | expect scene NAME
  expect in-view OBJ = true|false         seen whole on the screen and in the lists it is in
  expect focus OBJ | expect focus none    what the keyboard's ring is on
  expect event "TEXT" | expect no-event "TEXT"
  dump prefs | dump events | dump ui
  reader on | dump reader                 a screen reader listens; what it reads now
  expect reader "TEXT" | expect reader-not "TEXT" | expect said "TEXT"
                                          a node it reads (none), a line read out, holds TEXT
  tap-world OBJ [DX DY] | touch-world OBJ [DX DY]   through the main camera, world units
  expect sprite OBJ = "PATH"              the picture an image or world sprite shows
  expect state OBJ = NAME | expect exists OBJ = true|false | dump world
)";

struct CommandLine {
    quillory::LaunchOptions launch;
    std::optional<engine::LocalDateTime> now;
    engine::ClockOffset offset;
    std::string script;
    bool help = false, version = false, scriptHelp = false, firstFrameExit = false;
};

bool Parse(int argc, char** argv, CommandLine& cl) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "quillory: %s needs a value\n", arg.c_str());
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else if (arg == "--help-script") {
            cl.scriptHelp = true;
        } else if (arg == "--first-frame-exit") {
            cl.firstFrameExit = true;
        } else if (arg == "--headless") {
            cl.launch.headless = true;
        } else if (arg == "--save-dir") {
            auto v = value();
            if (!v) return false;
            cl.launch.saveDir = *v;
        } else if (arg == "--now") {
            auto v = value();
            if (!v) return false;
            cl.now = engine::ParseDateTime(*v);
            if (!cl.now) {
                std::fprintf(stderr, "quillory: --now wants YYYY-MM-DDTHH:MM:SS, not %s\n",
                             v->c_str());
                return false;
            }
        } else if (arg == "--clock-offset") {
            auto v = value();
            if (!v) return false;
            auto offset = engine::ParseClockOffset(*v);
            if (!offset) {
                std::fprintf(stderr, "quillory: --clock-offset wants e.g. +3d or -2h, not %s\n",
                             v->c_str());
                return false;
            }
            // The windowed game reads the clock every frame: an offset that leaves the
            // calendar is refused now, not warned about sixty times a second.
            try {
                (void)engine::LocalTimeAt(engine::SystemClock(*offset).Instant());
            } catch (const engine::DateRangeError&) {
                std::fprintf(stderr,
                             "quillory: --clock-offset %s moves the clock outside the calendar "
                             "(years %d to %d)\n",
                             v->c_str(), engine::kMinYear, engine::kMaxYear);
                return false;
            }
            cl.offset = *offset;
        } else if (arg == "--device-language") {
            auto v = value();
            if (!v) return false;
            cl.launch.deviceLanguage = *v;
        } else if (arg == "--size") {
            auto v = value();
            if (!v) return false;
            int w = 0, h = 0;
            if (std::sscanf(v->c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 ||
                h > 8192) {
                std::fprintf(stderr, "quillory: --size wants WxH, e.g. 540x960\n");
                return false;
            }
            cl.launch.width = w;
            cl.launch.height = h;
        } else if (arg == "--dpi") {
            auto v = value();
            if (!v) return false;
            cl.launch.dpi = std::strtof(v->c_str(), nullptr);
        } else if (arg == "--scene") {
            auto v = value();
            if (!v) return false;
            const std::vector<std::string> names = quillory::SceneNames();
            if (std::find(names.begin(), names.end(), *v) == names.end()) {
                std::string list;
                for (const auto& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
                std::fprintf(stderr, "quillory: --scene: there is no scene \"%s\"; the scenes are %s\n",
                             v->c_str(), list.c_str());
                return false;
            }
            cl.launch.scene = *v;
        } else if (arg == "--seed") {
            auto v = value();
            if (!v) return false;
            auto seed = engine::ParseWholeNumber(*v);
            if (!seed) {
                std::fprintf(stderr, "quillory: --seed wants a whole number\n");
                return false;
            }
            cl.launch.seed = static_cast<std::uint32_t>(*seed);
        } else if (arg == "--script") {
            auto v = value();
            if (!v) return false;
            cl.script = *v;
        } else {
            std::fprintf(stderr, "quillory: unknown option %s (see --help)\n", arg.c_str());
            return false;
        }
    }
    return true;
}

// A folder of its own for a headless run given no save folder, removed when the run ends.
class TemporarySaveDir {
public:
    TemporarySaveDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    TemporarySaveDir(const TemporarySaveDir&) = delete;
    TemporarySaveDir& operator=(const TemporarySaveDir&) = delete;
    ~TemporarySaveDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Exit status of a start on a save folder that a running game already has open.
constexpr int kAlreadyOpenExitCode = 3;

// Holds the save folder for this run, so that a second game on it cannot write its stale state
// over this one's. False when a running game has it: the player is told (in a box too, when
// there is a screen to show one on), and nothing is written. A folder that cannot be locked at
// all (a file system without locks) is played on with a warning.
bool ClaimSaveFolder(const std::filesystem::path& dir, bool windowed,
                     std::unique_ptr<engine::SaveFolderLock>& lock) {
    engine::SaveFolderLock::Outcome outcome;
    std::string error;
    lock = engine::SaveFolderLock::Acquire(dir, outcome, error);
    if (outcome == engine::SaveFolderLock::Outcome::Held) return true;
    if (outcome == engine::SaveFolderLock::Outcome::Failed) {
        std::fprintf(stderr, "quillory: warning: %s; not guarding against a second game\n",
                     error.c_str());
        return true;
    }
    const std::string message = "The Quillory is already open on this save (" + dir.string() +
                                "). Carry on in its window; this second start closes without "
                                "changing anything.";
    std::fprintf(stderr, "quillory: %s\n", message.c_str());
    if (windowed && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // The dummy and offscreen drivers have no screen a box could be seen on.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "The Quillory", message.c_str(),
                                     nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return false;
}

enum class ScriptFile { Read, Folder, NotRegular, Failed };

// The whole script file. A pipe would hold the run until something writes to it, so only a
// regular file is read; it is opened without waiting in case a pipe took its place.
ScriptFile ReadScript(const std::string& path, std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = std::strerror(errno);
        return ScriptFile::Failed;
    }
    struct stat info {};
    ScriptFile outcome = ScriptFile::Read;
    if (::fstat(fd, &info) != 0) {
        error = std::strerror(errno);
        outcome = ScriptFile::Failed;
    } else if (S_ISDIR(info.st_mode)) {
        outcome = ScriptFile::Folder;
    } else if (!S_ISREG(info.st_mode)) {
        outcome = ScriptFile::NotRegular;
    }
    char buffer[65536];
    while (outcome == ScriptFile::Read) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            error = std::strerror(errno);
            outcome = ScriptFile::Failed;
        }
    }
    ::close(fd);
    return outcome;
}

// Before every write: is the folder still this game's? Nothing to ask without a lock.
std::function<std::optional<std::string>()> GuardOf(
    const std::unique_ptr<engine::SaveFolderLock>& lock) {
    const engine::SaveFolderLock* held = lock.get();
    if (!held) return {};
    return [held] { return held->Lost(); };
}

int RunHeadless(CommandLine& cl) {
    // A script is a trial: without a folder named for it, it plays on a save of its own and
    // never moves the dates of the player's.
    std::optional<TemporarySaveDir> temporary;
    if (cl.launch.saveDir.empty()) {
        temporary.emplace();
        if (temporary->path().empty()) {
            std::fprintf(stderr, "quillory: cannot make a temporary save folder\n");
            return 2;
        }
        cl.launch.saveDir = temporary->path();
    }
    std::unique_ptr<engine::SaveFolderLock> lock;
    if (!ClaimSaveFolder(cl.launch.saveDir, false, lock)) return kAlreadyOpenExitCode;
    cl.launch.saveGuard = GuardOf(lock);
    if (cl.launch.deviceLanguage.empty()) cl.launch.deviceLanguage = "English";
    const engine::LocalDateTime start = cl.now ? *cl.now : engine::SystemClock(cl.offset).Now();
    const quillory::LaunchOptions launch = cl.launch;
    engine::headless::HeadlessSession session(
        [launch](engine::headless::AppSeed seed) {
            return quillory::MakeApp(launch, std::move(seed));
        },
        start);
    engine::headless::ScriptRunner runner(session, std::cout, std::cerr);
    engine::headless::RegisterUiCommands(runner, launch.width, launch.height);
    engine::headless::RegisterWorldCommands(runner);
    quillory::DeclareSavedKeys(runner);
    quillory::RegisterGameCommands(runner);
    if (cl.script.empty()) return runner.Run(std::cin, "<stdin>");
    std::string text, error;
    switch (ReadScript(cl.script, text, error)) {
        case ScriptFile::Read: {
            std::istringstream file(text);
            return runner.Run(file, cl.script);
        }
        case ScriptFile::Folder:
            std::fprintf(stderr, "quillory: script %s is a folder, not a script\n",
                         cl.script.c_str());
            return 2;
        case ScriptFile::NotRegular:
            std::fprintf(stderr,
                         "quillory: script %s is not a regular file (a pipe or a device); "
                         "pipe it to standard input instead\n",
                         cl.script.c_str());
            return 2;
        case ScriptFile::Failed:
            break;
    }
    std::fprintf(stderr, "quillory: cannot read script %s: %s\n", cl.script.c_str(), error.c_str());
    return 2;
}

// A device clock that the player set with --now: it starts there and runs with real time.
class RunningClock final : public engine::Clock {
public:
    explicit RunningClock(const engine::LocalDateTime& start)
        : startInstant_(engine::InstantOf(start)), started_(SDL_GetTicks64()) {}
    std::int64_t Instant() const override {
        return startInstant_ + static_cast<std::int64_t>(SDL_GetTicks64() - started_);
    }

private:
    std::int64_t startInstant_;
    Uint64 started_;
};

int RunWindowed(CommandLine& cl) {
    engine::WindowOptions options;
    options.width = cl.launch.width;
    options.height = cl.launch.height;
    const auto roots =
        cl.launch.assetRoots.empty() ? quillory::BuildTreeAssetRoots() : cl.launch.assetRoots;
    options.iconPath = (roots.front() / "sprites" / "ui" / "app_icon.svg").string();
    if (cl.launch.dpi > 0.0f) options.dpi = cl.launch.dpi;
    options.exitAfterFirstFrame = cl.firstFrameExit;
    // The window first: without a display the player hears one clear sentence, nothing else.
#ifdef __linux__
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "%s\n",
                     engine::NoDisplayMessage(options.title, "no window system was found").c_str());
        return engine::kNoDisplayExitCode;
    }
#endif
    if (cl.launch.saveDir.empty()) cl.launch.saveDir = engine::DefaultSaveDir();
    std::unique_ptr<engine::SaveFolderLock> lock;
    if (!ClaimSaveFolder(cl.launch.saveDir, true, lock)) return kAlreadyOpenExitCode;
    cl.launch.saveGuard = GuardOf(lock);
    engine::Log windowLog;
    std::string error;
    auto window = engine::SdlWindow::Open(options, windowLog, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return engine::kNoDisplayExitCode;
    }
    engine::SdlWindow& shown = *window;
    cl.launch.platformBackend = [&shown](engine::App& app) {
        return std::make_unique<engine::DesktopBackend>(app, shown);
    };
    engine::AppSeed seed;
    seed.platform = engine::UseDesktopServices;
    if (cl.now) {
        seed.clock = std::make_unique<RunningClock>(*cl.now);
    } else {
        seed.clock = std::make_unique<engine::SystemClock>(cl.offset);
    }
    auto app = quillory::MakeApp(cl.launch, std::move(seed));
    std::unique_ptr<engine::SdlRenderer> renderer;
    {
        engine::DesktopLoop loop(*app, *window, options, [&](SDL_Renderer* sdl) {
            if (!renderer || renderer->sdl() != sdl)
                renderer = std::make_unique<engine::SdlRenderer>(*app, sdl);
            engine::DrawFrame(*app, *renderer);
        });
        while (loop.Step()) loop.Wait();
    }
    renderer.reset();
    app->Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    if (!Parse(argc, argv, cl)) return 2;
    if (cl.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("The Quillory %s\n", quillory::Version());
        return 0;
    }
    if (cl.scriptHelp) {
        std::fputs(kScriptHelp, stdout);
        return 0;
    }
    // An installed game uses the assets installed beside it, never a build tree's. Without
    // /proc the binary's folder is unknown: then the prefix it was built for.
    std::optional<std::filesystem::path> binaryDir;
    if (char* base = SDL_GetBasePath()) {
        binaryDir = base;
        SDL_free(base);
    }
    cl.launch.assetRoots = quillory::ChooseAssetRoots(binaryDir, quillory::CompiledInstallPrefixes());
    if (cl.launch.headless) return RunHeadless(cl);
    return RunWindowed(cl);
}
