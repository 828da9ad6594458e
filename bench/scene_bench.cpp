// One frame of the main screen's logic (everything but drawing), mid-run with dots waiting,
// the closed help and achievements screens beside the canvas as the scene has them.
//   BM_MainSceneFrame              frames back to back, caches warm
//   BM_MainSceneFrameBetweenDraws  each frame right after a whole frame drawn at 1080 x 1920,
//                                  as the real loop runs (the drawing is not timed)
// The counters: draw_calls, what the canvas asks of the renderer in one frame, and
// unseen_calls, those of them that fall wholly outside the output; median_us, the median of
// the timed frames (the time column is their mean, which a preempted frame pulls up).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/median.h"
#include "bench/mid_run.h"
#include "engine/calendar/date_text.h"
#include "engine/core/frame_view.h"
#include "engine/core/renderer.h"
#include "engine/platform/input.h"
#include "engine/platform/text_layout.h"
#include "engine/sdl/headless_display.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/testing/headless_session.h"
#include "game/testing/headless_start.h"

namespace {

// Mid-run with three dots waiting, the quote screen gone and its fade over.
std::unique_ptr<engine::headless::HeadlessSession> DotsWaiting(const std::filesystem::path& dir,
                                                               int width, int height) {
    return MidRun(dir, width, height, 3);
}

// Counts the calls a frame makes, passing them on.
class CallCounter : public engine::Renderer, public engine::TextRenderer {
public:
    explicit CallCounter(engine::SdlRenderer& inner) : inner_(inner) {}
    int calls = 0;
    int unseen = 0;  // calls whose rectangle lies wholly outside the output
    engine::Vec2 OutputSize() const override { return inner_.OutputSize(); }
    void Clear(const engine::Color& c) override { inner_.Clear(c); }
    void DrawSprite(const engine::Sprite& s, const engine::Rect& d, float deg, engine::Vec2 p,
                    const engine::Color& c) override {
        Count(d);
        inner_.DrawSprite(s, d, deg, p, c);
    }
    void FillRect(const engine::Rect& d, const engine::Color& c) override {
        Count(d);
        inner_.FillRect(d, c);
    }
    void PushClip(const engine::Rect& r) override { inner_.PushClip(r); }
    void PopClip() override { inner_.PopClip(); }
    void DrawText(const engine::TextBlock& b, const engine::Rect& d, float deg, engine::Vec2 p,
                  const engine::Color& c) override {
        Count(d);
        inner_.DrawText(b, d, deg, p, c);
    }
    void EndFrame() override { inner_.EndFrame(); }

private:
    void Count(const engine::Rect& d) {
        ++calls;
        const engine::Vec2 out = inner_.OutputSize();
        if (d.x >= out.x || d.y >= out.y || d.x + d.w <= 0 || d.y + d.h <= 0) ++unseen;
    }
    engine::SdlRenderer& inner_;
};

void BM_MainSceneFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "quillory-scene-bench";
    auto session = DotsWaiting(dir, 540, 960);
    for (auto _ : state) session->Frame();
    session.reset();
    std::filesystem::remove_all(dir);
}

void BM_MainSceneFrameBetweenDraws(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "quillory-scene-bench-drawn";
    auto session = DotsWaiting(dir, 1080, 1920);
    engine::HeadlessDisplay display(session->app(), 1080, 1920);
    CallCounter counter(display.sdlRenderer());
    std::vector<double> times;
    for (auto _ : state) {
        counter.calls = 0;
        counter.unseen = 0;
        engine::DrawFrame(session->app(), counter);
        const auto start = std::chrono::steady_clock::now();
        session->Frame();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    if (!times.empty()) state.counters["median_us"] = Median(times) * 1e6;
    state.counters["draw_calls"] = counter.calls;
    state.counters["unseen_calls"] = counter.unseen;
    session.reset();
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
// Each timed frame waits for a whole frame drawn in software: a short run is plenty.
BENCHMARK(BM_MainSceneFrameBetweenDraws)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->MinTime(0.05);
BENCHMARK(BM_MainSceneFrameAllEarned)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
