#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"

namespace engine {

class Component;
class Log;
class RoutineScheduler;

// A timed step sequence written as a coroutine:
//
//     Routine Flash() { co_await Seconds{1.15f}; ...; co_await NextFrame{}; ... }
//
// The coroutine frame holds all of its own waiting state; the scheduler only holds the handle.
// A Routine does nothing until a component starts it; its first step then runs at once.
class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    enum class Wait { None, NextFrame, Seconds, Until };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        Wait wait = Wait::None;
        std::uint64_t suspendedFrame = 0;
        double resumeAt = 0.0;
        std::function<bool()> until;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the frame over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resume once this many seconds of game time have passed (never in the same frame).
struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resume in the first frame in which the condition holds; go straight on if it holds already.
// With g++ 12, a temporary Until whose lambda captures anything non-trivial (a Ref, a string)
// is destroyed too early inside co_await: name it first (`Until done{...}; co_await done;`).
struct Until {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Identifies one started routine, for StopRoutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Runs the routines of one app. Every routine belongs to a component and dies with it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Log& log) : log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine, std::string name, bool keepWhenInactive);
    void Stop(RoutineHandle handle);
    void StopNamed(const Component* owner, std::string_view name);
    // Ends every routine of the owner; with includeKept also those that outlive deactivation.
    void StopAll(const Component* owner, bool includeKept);
    bool IsRunning(const Component* owner, std::string_view name) const;
    bool IsRunning(RoutineHandle handle) const;

    // The frame's game time, seen by routines that start or wait during it.
    void BeginFrame(double time, std::uint64_t frame) {
        time_ = time;
        frame_ = frame;
    }
    // Resumes every routine whose wait is over. Called once per frame, after the updates.
    void Resume();

    double time() const { return time_; }
    std::uint64_t frame() const { return frame_; }
    std::size_t count() const;
    // The game time by which some routine next needs a frame: the frame's own time when one
    // waits for the next frame or for a condition (checked every frame), the earliest end of
    // a timed wait otherwise, infinity when none runs.
    double NextDue() const;

private:
    struct Entry {
        Routine::Handle handle;
        const Component* owner;
        std::string name;
        std::uint64_t id;
        bool keepWhenInactive;
        bool stopped = false;
        bool running = false;
    };
    bool Ready(const Routine::promise_type& p) const;
    // Runs one step; false when the routine is over (finished, failed or stopped).
    bool Step(std::size_t index);
    void Collect();

    Log& log_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    double time_ = 0.0;
    std::uint64_t frame_ = 0;
    int depth_ = 0;  // resumptions in progress; entries are only erased at depth 0
};

}  // namespace engine
