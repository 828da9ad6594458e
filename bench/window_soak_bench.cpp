// The game in a real window on the accelerated renderer, played round after round through
// every screen by the script driver (bench/window_soak.qs: the menu, achievements, shelf,
// settings, help, the theme and a language there and back, all six minigames), every frame
// drawn and presented: resident memory after the second round and after the tenth, at
// 540 x 960 and at 1080 x 1920. What a person clicking through the game for an hour would
// leave behind shows as growth between the two. Counters: rss_round2_mib, rss_round10_mib,
// growth_mib, and texture_mib (the renderer's textures after the tenth round). Each round's
// figures also go to standard error.
//
// Needs a window system: run it under a virtual X server (`xvfb-run -a -s "-screen 0
// 1280x2048x24" build/release/bench/window_soak_bench` with SDL_VIDEODRIVER=x11); without
// one the benchmark is skipped with the reason.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/calendar/date_text.h"
#include "engine/core/frame_view.h"
#include "engine/core/log.h"
#include "engine/desktop/desktop_backend.h"
#include "engine/platform/input.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_window.h"
#include "engine/testing/headless_session.h"
#include "engine/testing/script.h"
#include "engine/testing/ui_commands.h"
#include "engine/testing/world_commands.h"
#include "game/launch.h"
#include "game/testing/headless_start.h"

namespace {

constexpr int kRounds = 10;

// A field of /proc/self/status in MiB ("VmRSS", "RssAnon").
double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") != 0) continue;
        return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0.0;
}

// The prelude (up to the line "# round") and the round of the soak script.
bool ReadScript(std::string& prelude, std::string& round) {
    std::ifstream file(QUILLORY_SOAK_SCRIPT);
    if (!file) return false;
    std::string line;
    bool inRound = false;
    while (std::getline(file, line)) {
        if (line == "# round") {
            inRound = true;
            continue;
        }
        (inRound ? round : prelude) += line + "\n";
    }
    return inRound;
}

// The game on a save of its own in a window of width x height, driven by the script driver at
// its fixed 1/60 s frame. A frame is drawn into the window and presented when the windowed loop
// would draw it: while something moves, after input, and when a moment the game asked for
// comes (the countdown's next second).
struct WindowedSoak {
    std::filesystem::path dir;
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::SdlRenderer> renderer;
    int rendererStart = -1;
    bool inputSeen = false;
    long framesDrawn = 0;
    std::size_t mostDrawn = 0;  // bytes of textures, the most one frame drew
    std::unique_ptr<engine::headless::HeadlessSession> session;
    std::ostringstream out;
    std::ostringstream err;
    std::unique_ptr<engine::headless::ScriptRunner> runner;

    WindowedSoak(int width, int height, std::string& error)
        : dir(std::filesystem::temp_directory_path() / "quillory-window-soak") {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::WindowOptions options;
        options.width = width;
        options.height = height;
        options.vsync = false;
        engine::Log windowLog;
        window = engine::SdlWindow::Open(options, windowLog, error);
        if (!window) return;
        quillory::LaunchOptions launch;
        launch.saveDir = dir;
        launch.seed = 7;
        launch.deviceLanguage = "English";
        launch.width = width;
        launch.height = height;
        engine::SdlWindow& shown = *window;
        launch.platformBackend = [&shown](engine::App& app) {
            return std::make_unique<engine::DesktopBackend>(app, shown);
        };
        session = std::make_unique<engine::headless::HeadlessSession>(
            [launch](engine::AppSeed seed) { return quillory::MakeApp(launch, std::move(seed)); },
            *engine::ParseDateTime("2027-03-01T09:00:00"));
        session->app().log().SetEcho(false);
        // What the last frame left is drawn before the next one runs.
        session->SetBeforeFrame([this](engine::App& app) { Draw(app); });
        runner = std::make_unique<engine::headless::ScriptRunner>(*session, out, err);
        engine::headless::RegisterUiCommands(*runner, width, height);
        engine::headless::RegisterWorldCommands(*runner);
        quillory::DeclareSavedKeys(*runner);
    }
    ~WindowedSoak() {
        runner.reset();
        session.reset();
        renderer.reset();
        window.reset();
        std::filesystem::remove_all(dir);
    }

    void Draw(engine::App& app) {
        // A restart makes a new app, whose assets and fonts a new renderer draws from.
        bool fresh = false;
        if (rendererStart != session->starts()) {
            renderer = std::make_unique<engine::SdlRenderer>(app, window->renderer());
            rendererStart = session->starts();
            app.log().SetEcho(false);
            fresh = true;
        }
        const auto& input = app.Service<engine::Input>();
        const bool due =
            fresh || inputSeen || app.wantsEveryFrame() || app.time().time >= app.nextFrameDue();
        inputSeen = input.GetMouseButtonDown(0) || input.GetMouseButtonUp(0) ||
                    input.GetMouseButton(0) || input.GetKeyDown(engine::Key::Escape) ||
                    input.GetKeyDown(engine::Key::Enter);
        if (!due) return;
        ++framesDrawn;
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine::DrawFrame(app, *renderer);
        SDL_RenderPresent(window->renderer());
        mostDrawn = std::max(mostDrawn, renderer->drawnBytes());
    }

    bool Run(const std::string& script, const std::string& name) {
        std::istringstream lines(script);
        return runner->Run(lines, name) == 0;
    }
};

void BM_WindowSoak(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::string prelude;
    std::string round;
    if (!ReadScript(prelude, round)) {
        state.SkipWithError("cannot read the soak script " QUILLORY_SOAK_SCRIPT);
        return;
    }
    for (auto _ : state) {
        std::string error;
        WindowedSoak soak(width, height, error);
        if (!soak.window) {
            state.SkipWithError(error.c_str());
            return;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(soak.window->renderer(), &info);
        state.SetLabel(info.name ? info.name : "?");
        if (!soak.Run(prelude, "window_soak.qs (prelude)")) {
            state.SkipWithError(("the soak's prelude failed: " + soak.err.str()).c_str());
            return;
        }
        double second = 0.0;
        double tenth = 0.0;
        for (int r = 1; r <= kRounds; ++r) {
            if (!soak.Run(round, "window_soak.qs (round " + std::to_string(r) + ")")) {
                state.SkipWithError(("a soak round failed: " + soak.err.str()).c_str());
                return;
            }
            const double rss = StatusMiB("VmRSS");
            const struct mallinfo2 heap = mallinfo2();
            std::fprintf(stderr,
                         "window soak %dx%d round %2d: resident %.1f MiB (anonymous %.1f), "
                         "heap in use %.1f MiB of %.1f, textures %.1f MiB (at most %.1f in one "
                         "frame), %ld frames drawn\n",
                         width, height, r, rss, StatusMiB("RssAnon"),
                         static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20),
                         static_cast<double>(heap.arena + heap.hblkhd) / (1 << 20),
                         static_cast<double>(soak.renderer->textureBytes()) / (1 << 20),
                         static_cast<double>(soak.mostDrawn) / (1 << 20), soak.framesDrawn);
            if (r == 2) second = rss;
            if (r == kRounds) tenth = rss;
        }
        state.counters["rss_round2_mib"] = second;
        state.counters["rss_round10_mib"] = tenth;
        state.counters["growth_mib"] = tenth - second;
        state.counters["texture_mib"] =
            static_cast<double>(soak.renderer->textureBytes()) / (1 << 20);
    }
}

}  // namespace

BENCHMARK(BM_WindowSoak)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
