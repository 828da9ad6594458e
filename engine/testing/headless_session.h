#pragma once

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
    // Counts restarts: a new app may live where the old one did, so its address tells nothing.
    int starts() const { return starts_; }
    // Called at the start of every frame before the app runs (input feeding, drawing hooks).
    void SetBeforeFrame(std::function<void(App&)> hook) { beforeFrame_ = std::move(hook); }

private:
    void Start();

    AppFactory factory_;
    FakeClock clock_;
    std::shared_ptr<EventLog> events_ = std::make_shared<EventLog>();
    std::unique_ptr<App> app_;
    std::function<void(App&)> beforeFrame_;
    int starts_ = 0;
    bool paused_ = false;
};

}  // namespace engine::headless
