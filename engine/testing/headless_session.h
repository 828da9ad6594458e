#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/calendar/clock.h"
#include "engine/core/app.h"

namespace engine::headless {

// The session keeps the seed's clock and event log across restarts, as the device and the
// observer outlive a process.
using AppSeed = engine::AppSeed;
using AppFactory = std::function<std::unique_ptr<App>(AppSeed)>;

// The game run without a display at a fixed 1/60 s frame, on a fake device clock that moves
// on with game time. Restart ends the app (saving as a quit does) and makes a new one on the
// same save folder, like a new process.
class HeadlessSession {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    HeadlessSession(AppFactory factory, const LocalDateTime& now);
    ~HeadlessSession();

    App& app() { return *app_; }
    FakeClock& clock() { return clock_; }
    EventLog& events() { return *events_; }

    // One frame; while paused only the clock moves, as for an app in the background.
    void Frame();
    void Frames(int count);
    void Pause();
    void Resume();
    void Restart();
    bool paused() const { return paused_; }
    // Counts the apps made so far: it changes with every restart, unlike the app's address,
    // which a new app may share with the one it replaced.
    std::uint64_t generation() const { return generation_; }
    // Called at the start of every frame before the app runs (input feeding, drawing hooks).
    void SetBeforeFrame(std::function<void(App&)> hook) { beforeFrame_ = std::move(hook); }

private:
    void Start();

    AppFactory factory_;
    FakeClock clock_;
    std::shared_ptr<EventLog> events_ = std::make_shared<EventLog>();
    std::unique_ptr<App> app_;
    std::function<void(App&)> beforeFrame_;
    bool paused_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace engine::headless
