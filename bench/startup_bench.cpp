// Start to first frame drawn, and resident memory, of the game against a bare SDL program that
// opens the same window and renderer and draws the same first frame (bare_first_frame, built
// beside this program: SDL, SDL_image and SDL_ttf). Both are whole processes, started and reaped
// here in turns, so the machine's noise falls on them alike; each repetition reports the ratios
// of its own sums.
//
//   startup_bench [--game=PATH [--game-arg=ARG]...] [--bare-picture=PNG]
//                 [--bare-font=TTF --bare-text=TXT] [benchmark flags]
//
// --bare-picture gives the floor the picture to draw as its frame: the game's first screen
// shot beforehand (drawn from a texture made in advance); --bare-font and --bare-text the font
// and the quotation it lays out and draws on top with SDL_ttf, as the game's first frame does.
//
// Without --game the measured program is this one in its engine mode: the engine's desktop
// loop opening its window and exiting after the first present, which is the floor the game
// itself builds on. With --game the game binary runs with its arguments (by default
// --first-frame-exit). SDL_VIDEODRIVER is offscreen unless set.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/desktop/desktop_loop.h"

extern char** environ;

namespace {

constexpr const char* kEngineMode = "--child-engine";

struct Program {
    std::vector<std::string> argv;
};

struct Run {
    double seconds = 0.0;
    double rssMiB = 0.0;
    bool ok = false;
};

// Runs the program to its end with its output discarded.
Run Measure(const Program& program) {
    std::vector<char*> argv;
    for (const auto& a : program.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.rssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::filesystem::path OwnPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

// What the floor draws: the picture, then the text in the font (both optional).
struct FloorFrame {
    std::string picture;
    std::string font;
    std::string text;
};

Program Floor(const FloorFrame& frame) {
    Program floor{{(OwnPath().parent_path() / "bare_first_frame").string()}};
    if (!frame.picture.empty()) floor.argv.push_back(frame.picture);
    if (!frame.picture.empty() && !frame.font.empty() && !frame.text.empty()) {
        floor.argv.push_back(frame.font);
        floor.argv.push_back(frame.text);
    }
    return floor;
}

void BM_StartToFirstFrame(benchmark::State& state, const Program& game, const FloorFrame& frame) {
    const Program bare = Floor(frame);
    Run sumBare, sumGame;
    for (auto _ : state) {
        const Run b = Measure(bare);
        const Run g = Measure(game);
        if (!b.ok || !g.ok) {
            state.SkipWithError(!b.ok ? "bare_first_frame failed" : "the game failed to start");
            return;
        }
        state.SetIterationTime(g.seconds);
        sumBare.seconds += b.seconds;
        sumGame.seconds += g.seconds;
        sumBare.rssMiB += b.rssMiB;
        sumGame.rssMiB += g.rssMiB;
    }
    using benchmark::Counter;
    state.counters["bare_ms"] = Counter(sumBare.seconds * 1000.0, Counter::kAvgIterations);
    state.counters["game_ms"] = Counter(sumGame.seconds * 1000.0, Counter::kAvgIterations);
    state.counters["time_ratio"] = sumGame.seconds / sumBare.seconds;
    state.counters["bare_rss_MiB"] = Counter(sumBare.rssMiB, Counter::kAvgIterations);
    state.counters["game_rss_MiB"] = Counter(sumGame.rssMiB, Counter::kAvgIterations);
    state.counters["rss_ratio"] = sumGame.rssMiB / sumBare.rssMiB;
}

int RunEngineFirstFrame() {
    engine::App app{engine::App::Config{}};
    engine::WindowOptions options;
    options.exitAfterFirstFrame = true;
    return engine::RunDesktop(app, options, [](SDL_Renderer* renderer) {
        SDL_SetRenderDrawColor(renderer, 0xFA, 0xF6, 0xF0, 0xFF);
        SDL_RenderClear(renderer);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kEngineMode) == 0) return RunEngineFirstFrame();

    Program game;
    FloorFrame frame;
    std::vector<std::string> gameArgs;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--game=", 0) == 0) {
            game.argv = {arg.substr(7)};
        } else if (arg.rfind("--bare-picture=", 0) == 0) {
            frame.picture = arg.substr(15);
        } else if (arg.rfind("--bare-font=", 0) == 0) {
            frame.font = arg.substr(12);
        } else if (arg.rfind("--bare-text=", 0) == 0) {
            frame.text = arg.substr(12);
        } else if (arg.rfind("--game-arg=", 0) == 0) {
            gameArgs.push_back(arg.substr(11));
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (game.argv.empty()) {
        game.argv = {OwnPath().string(), kEngineMode};
    } else if (gameArgs.empty()) {
        game.argv.push_back("--first-frame-exit");
    }
    game.argv.insert(game.argv.end(), gameArgs.begin(), gameArgs.end());
    setenv("SDL_VIDEODRIVER", "offscreen", 0);

    benchmark::RegisterBenchmark("StartToFirstFrame", BM_StartToFirstFrame, game, frame)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->Repetitions(7)
        ->DisplayAggregatesOnly(true);
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
