// The game left alone on its main screen in a window, mid-run after today's press, so only
// the countdown changes (once a second): how much of one core it takes and how many frames
// it draws per second, against the floor of a bare SDL program with the same window and
// renderer that draws once and then waits for events. Each iteration is two seconds of wall
// time; the counters are cpu_percent (process CPU time over wall time) and frames_per_s.
// BM_MainSceneFrameInTheLoop times the logic of each frame in the same loop while the main
// screen animates, and BM_HundredLinesAfterTheWait what the same wait costs a bare loop that
// then reads a hundred cache lines. Run with SDL_VIDEODRIVER=dummy (or offscreen, or under a
// virtual X server). BM_DotsWaving and BM_WindowInTheBackground measure the same with three dots
// waiting (they wave), in front and with the window hidden.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/bare_main_screen.h"
#include "bench/median.h"
#include "engine/calendar/clock.h"
#include "engine/calendar/date_text.h"
#include "engine/desktop/desktop_loop.h"
#include "engine/desktop/desktop_services.h"
#include "engine/sdl/sdl_renderer.h"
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
    engine::WindowOptions options;
    std::unique_ptr<engine::SdlWindow> window;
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
            SaveMidRun(first->store(), dots, engine::FormatDate(engine::SystemClock().Today()));
            first->store().Flush();
        }
        engine::Log windowLog;
        window = engine::SdlWindow::Open(options, windowLog, error);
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

// CPU and frames drawn of the game's own loop over kWindowSeconds at a time, with `dots`
// waiting; `background` hides the window first, as when the player switches away.
void LoopCost(benchmark::State& state, int dots, bool background) {
    const auto opened = WindowedGame::Open(dots, state);
    if (!opened) return;
    WindowedGame& game = *opened;
    if (background) {
        SDL_HideWindow(game.window->window());
        game.RunFor(0.5);  // the loop sees the window go
    }
    for (auto _ : state) {
        const double cpu = CpuSeconds();
        const double wall = WallSeconds();
        const auto frames = game.loop->framesPresented();
        // In the background the loop waits for an event up to a minute: one comes at the end.
        std::thread waker;
        if (background)
            waker = std::thread([] {
                std::this_thread::sleep_for(std::chrono::duration<double>(kWindowSeconds));
                SDL_Event wake{};
                wake.type = SDL_USEREVENT;
                SDL_PushEvent(&wake);
            });
        game.RunFor(kWindowSeconds);
        if (waker.joinable()) waker.join();
        const double elapsed = WallSeconds() - wall;
        state.SetIterationTime(elapsed);
        state.counters["cpu_percent"] = 100.0 * (CpuSeconds() - cpu) / elapsed;
        state.counters["frames_per_s"] =
            static_cast<double>(game.loop->framesPresented() - frames) / elapsed;
    }
}

void BM_IdleGame(benchmark::State& state) {
    LoopCost(state, 0, false);
}

// Three dots waiting: the dots' wave and the evolve button's pulse draw every frame.
void BM_DotsWaving(benchmark::State& state) {
    LoopCost(state, 3, false);
}

// The same with the window hidden: nothing is drawn, the loop waits for events.
void BM_WindowInTheBackground(benchmark::State& state) {
    LoopCost(state, 3, true);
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

// What this machine does to the caches while a loop waits for its next frame, for the
// figure above: a bare loop on the same cadence (sleeping until the next 1/60 s as the game's
// loop does) follows a chain through a hundred cache lines of a 16 MiB block after each wait.
// median_us is what that takes after the wait, warm_us the same chain again at once.
void BM_HundredLinesAfterTheWait(benchmark::State& state) {
    constexpr std::size_t kLines = 100;
    constexpr std::size_t kWordsPerLine = 64 / sizeof(std::size_t);
    constexpr std::size_t kBlockLines = (std::size_t{16} << 20) / 64;
    std::vector<std::size_t> block(kBlockLines * kWordsPerLine);
    // Each visited line holds the place of the next: no read can start before the last ends.
    std::mt19937_64 random(1);
    std::vector<std::size_t> chain(kLines);
    for (auto& line : chain) line = (random() % kBlockLines) * kWordsPerLine;
    for (std::size_t i = 0; i < kLines; ++i) block[chain[i]] = chain[(i + 1) % kLines];
    const auto frame = std::chrono::duration<double>(1.0 / 60.0);
    std::vector<double> times;
    std::vector<double> warm;
    std::size_t place = chain[0];
    for (auto _ : state) {
        const double wall = WallSeconds();
        auto next = std::chrono::steady_clock::now();
        while (WallSeconds() < wall + 2 * kWindowSeconds) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
            std::this_thread::sleep_until(next);
            const auto start = std::chrono::steady_clock::now();
            for (std::size_t i = 0; i < kLines; ++i) place = block[place];
            const auto cold = std::chrono::steady_clock::now();
            for (std::size_t i = 0; i < kLines; ++i) place = block[place];
            times.push_back(std::chrono::duration<double>(cold - start).count());
            warm.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - cold).count());
        }
        benchmark::DoNotOptimize(place);
        state.SetIterationTime(WallSeconds() - wall);
    }
    state.counters["median_us"] = Median(times) * 1e6;
    state.counters["warm_us"] = Median(warm) * 1e6;
}

// The floor: SDL alone, the same window and renderer, one frame drawn, then waiting.
void BM_IdleBareSdl(benchmark::State& state) {
    engine::WindowOptions options;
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
BENCHMARK(BM_DotsWaving)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowInTheBackground)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_MainSceneFrameInTheLoop)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HundredLinesAfterTheWait)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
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
