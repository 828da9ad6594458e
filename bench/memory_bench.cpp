// The game left on its main screen mid-run for ten minutes of game time at 1080 x 1920,
// drawn once a second as the resting window loop draws it (the countdown ticks): resident
// memory after ten minutes against after one. Counters: rss_1min_mib, rss_10min_mib and
// growth_percent.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bench/mid_run.h"
#include "engine/platform/input.h"
#include "engine/sdl/headless_display.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/testing/headless_session.h"
#include "game/testing/headless_start.h"

namespace {

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

void BM_TenMinutesOfCountdown(benchmark::State& state) {
    constexpr int kWidth = 1080;
    constexpr int kHeight = 1920;
    const auto dir = std::filesystem::temp_directory_path() / "quillory-memory-bench";
    for (auto _ : state) {
        auto session = MidRun(dir, kWidth, kHeight, 0);
        engine::HeadlessDisplay display(session->app(), kWidth, kHeight);
        auto seconds = [&](int count) {
            for (int s = 0; s < count; ++s) {
                session->Frames(60);
                display.Draw();
            }
        };
        seconds(60);
        const double oneMinute = ResidentMiB();
        seconds(9 * 60);
        const double tenMinutes = ResidentMiB();
        state.counters["rss_1min_mib"] = oneMinute;
        state.counters["rss_10min_mib"] = tenMinutes;
        state.counters["growth_percent"] = 100.0 * (tenMinutes - oneMinute) / oneMinute;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_TenMinutesOfCountdown)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
