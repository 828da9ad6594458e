// One frame of the main screen's logic (everything but drawing), mid-run with dots waiting.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/calendar/date_text.h"
#include "engine/platform/input.h"
#include "engine/testing/headless_session.h"
#include "game/headless_start.h"

namespace {

void BM_MainSceneFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "quillory-scene-bench";
    quillory::LaunchOptions options;
    options.saveDir = dir;
    options.seed = 1;
    auto started = quillory::StartHeadless(options, "2027-03-01T09:00:00");
    auto& session = *started;
    auto& store = session.app().store();
    store.SetInt("firstTime", 1);
    store.SetInt("days", 9);
    store.SetInt("daysSinceLast", 3);
    store.SetString("lastDay", "2027-03-01");
    session.Restart();
    session.Frames(120);  // past the quote screen's first second and the first pulses
    for (auto _ : state) session.Frame();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
