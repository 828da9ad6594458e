#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/wake_signal.h"

namespace engine {

class App;
class Component;

// A component that the animation phase moves on by the frame's time: clip players,
// animators, particle bursts. It schedules itself when it has something to play.
class Animated {
public:
    virtual ~Animated() = default;
    // Raised when it begins to play (is scheduled): what only something it moves can change
    // sleeps on it.
    WakeSignal& started() { return started_; }
    // Advanced by the frames from now until it has nothing more to play.
    bool scheduled() const { return scheduled_; }

protected:
    Animated() = default;
    Animated(const Animated&) = delete;
    Animated& operator=(const Animated&) = delete;

    // Once per frame while scheduled and active; returns whether there is more to play.
    virtual bool Advance(float dt) = 0;
    // Asks for Advance from the next animation phase on (or this one, if it has not begun).
    void Schedule(Component& self);

private:
    friend class AnimationSystem;
    bool scheduled_ = false;
    WakeSignal started_;
};

// Something on an object that keeps the object's clip player reporting that it plays (a
// particle burst until its last particle is gone).
class PlaybackHold {
public:
    virtual ~PlaybackHold() = default;
    virtual bool HoldsPlayback() const = 0;
};

// The app's animation phase: advances every scheduled Animated once per frame by the frame's
// delta time. Made on first use; it hooks itself into Phase::Animation.
class AnimationSystem {
public:
    explicit AnimationSystem(App& app);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    std::size_t scheduledCount() const { return entries_.size(); }

private:
    friend class Animated;
    struct Entry {
        std::weak_ptr<Component> owner;
        Animated* animated;
    };
    void Add(Component& owner, Animated& animated);
    void Tick();

    App& app_;
    std::vector<Entry> entries_;
};

}  // namespace engine
