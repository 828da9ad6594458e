// The game left alone on its main screen in a window, mid-run after today's press, so only
// the countdown changes (once a second): how much of one core it takes and how many frames
// it draws per second, against the floor of a bare SDL program with the same window and
// renderer that draws once and then waits for events. Each iteration is two seconds of wall
// time; the counters are cpu_percent (process CPU time over wall time) and frames_per_s.
// BM_MainSceneFrameInTheLoop times the logic of each frame in the same loop while the main
// screen animates. Run with SDL_VIDEODRIVER=dummy (or offscreen, or under a virtual X server).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bare_main_screen.h"
#include "bench/median.h"
#include "engine/calendar/clock.h"
#include "engine/calendar/date_text.h"
#include "engine/desktop/desktop_loop.h"
#include "engine/desktop/desktop_services.h"
#include "engine/desktop/sdl_renderer.h"
#include "engine/store/store.h"
#include "game/launch.h"

namespace {

constexpr double kWindowSeconds = 2.0;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::unique_ptr<engine::App> MakeGame(const quillory::LaunchOptions& launch) {
    engine::AppSeed seed;
    seed.clock = std::make_unique<engine::SystemClock>();
    seed.platform = engine::UseDesktopServices;
    return quillory::MakeApp(launch, std::move(seed));
}

// The game in a window of the desktop loop, mid-run with `dots` waiting (none: pressed today,
// so only the countdown changes), past the quote screen and its fade, nothing in front.
struct WindowedGame {
    std::filesystem::path dir;
    engine::DesktopOptions options;
    std::unique_ptr<engine::DesktopWindow> window;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<engine::DesktopLoop> loop;

    explicit WindowedGame(int dots, std::string& error)
        : dir(std::filesystem::temp_directory_path() / "quillory-idle-bench") {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        quillory::LaunchOptions launch;
        launch.saveDir = dir;
        launch.deviceLanguage = "English";
        {
            auto first = MakeGame(launch);
            auto& store = first->store();
            store.SetInt("firstTime", 1);
            store.SetInt("days", 9);
            store.SetInt("daysSinceLast", dots);
            store.SetInt("timesButtonPressed", 2);
            store.SetFloat("n", 3.0f);
            store.SetString("lastDay", engine::FormatDate(engine::SystemClock().Today()));
            EarnedBefore(store);
            store.Flush();
        }
        engine::Log windowLog;
        window = engine::DesktopWindow::Open(options, windowLog, error);
        if (!window) return;
        app = MakeGame(launch);
        app->log().SetEcho(false);
        loop = std::make_unique<engine::DesktopLoop>(
            *app, *window, options, [this](SDL_Renderer* sdl) {
                if (!renderer || renderer->sdl() != sdl)
                    renderer = std::make_unique<engine::SdlRenderer>(*app, sdl);
                engine::DrawFrame(*app, *renderer);
            });
        // The quote screen waits for a tap once its first second is over.
        RunFor(1.5);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = options.width / 2;
            e.button.y = options.height * 4 / 5;
            e.button.windowID = SDL_GetWindowID(window->window());
            SDL_PushEvent(&e);
            RunFor(0.1);
        }
        RunFor(2.0);  // the quote screen fades out, the dots settle
        RequireBareMainScreen(*app);
    }
    ~WindowedGame() {
        loop.reset();
        renderer.reset();
        if (app) app->Quit();
        app.reset();
        std::filesystem::remove_all(dir);
    }
    // Runs the loop as the game does for this much wall time; `each` sees every frame that ran.
    template <class Each>
    void RunFor(double seconds, Each each) {
        const double end = WallSeconds() + seconds;
        while (WallSeconds() < end && loop->Step()) {
            each();
            loop->Wait();
        }
    }
    void RunFor(double seconds) {
        RunFor(seconds, [] {});
    }
    // Null when no window opens; the benchmark is then skipped with the reason.
    static std::unique_ptr<WindowedGame> Open(int dots, benchmark::State& state) {
        std::string error;
        auto game = std::make_unique<WindowedGame>(dots, error);
        if (game->window) return game;
        state.SkipWithError(error.c_str());
        return nullptr;
    }
};

void BM_IdleGame(benchmark::State& state) {
    const auto opened = WindowedGame::Open(0, state);
    if (!opened) return;
    WindowedGame& game = *opened;
    for (auto _ : state) {
        const double cpu = CpuSeconds();
        const double wall = WallSeconds();
        const auto frames = game.loop->framesPresented();
        game.RunFor(kWindowSeconds);
        const double elapsed = WallSeconds() - wall;
        state.SetIterationTime(elapsed);
        state.counters["cpu_percent"] = 100.0 * (CpuSeconds() - cpu) / elapsed;
        state.counters["frames_per_s"] =
            static_cast<double>(game.loop->framesPresented() - frames) / elapsed;
    }
}

// One frame of the main screen's logic as the windowed loop runs it, with three dots waiting
// (the dots' wave and the evolve button's pulse keep the frames at the target rate): each
// frame's logic comes after the previous frame was drawn and presented and the loop waited
// for its time. median_us is the median over the frames that ran, frames_per_s how many ran.
void BM_MainSceneFrameInTheLoop(benchmark::State& state) {
    const auto opened = WindowedGame::Open(3, state);
    if (!opened) return;
    WindowedGame& game = *opened;
    std::vector<double> times;
    for (auto _ : state) {
        const double wall = WallSeconds();
        auto frames = game.loop->framesPresented();
        const auto first = frames;
        game.RunFor(2 * kWindowSeconds, [&] {
            if (game.loop->framesPresented() == frames) return;
            frames = game.loop->framesPresented();
            times.push_back(game.loop->lastLogicSeconds());
        });
        const double elapsed = WallSeconds() - wall;
        state.SetIterationTime(elapsed);
        state.counters["frames_per_s"] = static_cast<double>(frames - first) / elapsed;
    }
    if (!times.empty()) state.counters["median_us"] = Median(times) * 1e6;
}

// The floor: SDL alone, the same window and renderer, one frame drawn, then waiting.
void BM_IdleBareSdl(benchmark::State& state) {
    engine::DesktopOptions options;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         options.width, options.height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (!renderer) renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return;
    }
    SDL_SetRenderDrawColor(renderer, 250, 246, 240, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (auto _ : state) {
        const double cpu = CpuSeconds();
        const double wall = WallSeconds();
        const double end = wall + kWindowSeconds;
        SDL_Event event;
        for (double now = wall; now < end; now = WallSeconds())
            SDL_WaitEventTimeout(&event, static_cast<int>((end - now) * 1000.0) + 1);
        const double elapsed = WallSeconds() - wall;
        state.SetIterationTime(elapsed);
        state.counters["cpu_percent"] = 100.0 * (CpuSeconds() - cpu) / elapsed;
        state.counters["frames_per_s"] = 0.0;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

}  // namespace

BENCHMARK(BM_IdleGame)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_MainSceneFrameInTheLoop)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleBareSdl)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
