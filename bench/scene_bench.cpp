// One frame of the main screen's logic (everything but drawing), mid-run with dots waiting.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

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

// The same with every achievement earned and its rule holding: each frame all fifty rules hold
// and give their achievements the earned look, the most the rules do in a frame.
void BM_MainSceneFrameAllEarned(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "quillory-scene-bench-earned";
    quillory::LaunchOptions options;
    options.saveDir = dir;
    options.seed = 1;
    auto started = quillory::StartHeadless(options, "2027-03-01T09:00:00");
    auto& session = *started;
    auto& store = session.app().store();
    store.SetInt("firstTime", 1);
    store.SetInt("days", 60);
    store.SetInt("daysSinceLast", 3);
    store.SetString("lastDay", "2027-03-01");
    for (const char* key : {"timesHeartPressed", "timesButterflyPressed", "timesKimonPressed",
                            "timesFlowerPressed", "timesEggPressed", "timesCakePressed"})
        store.SetInt(key, 20000);
    for (const char* key : {"timesHeartCompleted", "timesButterflyCompleted", "timesKimonCompleted",
                            "timesFlowerCompleted", "timesEggCompleted", "timesCakeCompleted"})
        store.SetInt(key, 20);
    for (const char* key : {"notificationDotHighScore", "daysInRowHighScore"})
        store.SetInt(key, 40);
    for (const char* key :
         {"darkmodeDiscovered", "resetAllAchievementAchieved", "Achievement16", "Achievement25",
          "resettedCompleteThing", "shared", "rateMessageDismissed", "appOpenedBefore"})
        store.SetInt(key, 1);
    for (int i = 0; i < 50; ++i) store.SetInt("Achievement" + std::to_string(i), 1);
    session.Restart();
    session.Frames(120);
    for (auto _ : state) session.Frame();
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainSceneFrameAllEarned)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
