#include "engine/core/routine.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::NextFrame;
    p.suspendedFrame = p.scheduler->frame();
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Seconds;
    p.suspendedFrame = p.scheduler->frame();
    p.resumeAt = p.scheduler->time() + static_cast<double>(seconds);
}

void Until::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::Wait::Until;
    p.suspendedFrame = p.scheduler->frame();
    p.until = condition;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name,
                                      bool keepWhenInactive) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    h.promise().scheduler = this;
    const std::uint64_t id = nextId_++;
    entries_.push_back(Entry{h, owner, std::move(name), id, keepWhenInactive});
    // The first step runs inside the call that starts the routine.
    ++depth_;
    const bool alive = Step(entries_.size() - 1);
    --depth_;
    if (depth_ == 0) Collect();
    return alive ? RoutineHandle{id} : RoutineHandle{};
}

bool RoutineScheduler::Step(std::size_t index) {
    Routine::Handle h = entries_[index].handle;
    auto& p = h.promise();
    p.wait = Routine::Wait::None;
    p.until = nullptr;
    entries_[index].running = true;
    h.resume();
    // The vector may have grown while the routine ran; find the entry again by index, which
    // is stable because erasing waits for the outermost resumption.
    Entry& e = entries_[index];
    e.running = false;
    if (p.failure) {
        try {
            std::rethrow_exception(p.failure);
        } catch (const std::exception& ex) {
            log_.Warning("routine " + (e.name.empty() ? std::string("(unnamed)") : e.name) +
                         " ended by an error: " + ex.what());
        } catch (...) {
            log_.Warning("routine ended by an unknown error");
        }
        p.failure = nullptr;
        e.stopped = true;
    }
    if (h.done()) e.stopped = true;
    return !e.stopped;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p) const {
    if (p.suspendedFrame >= frame_) return false;
    switch (p.wait) {
        case Routine::Wait::NextFrame:
            return true;
        case Routine::Wait::Seconds:
            return time_ >= p.resumeAt;
        case Routine::Wait::Until:
            return p.until && p.until();
        case Routine::Wait::None:
            return false;
    }
    return false;
}

void RoutineScheduler::Resume() {
    ++depth_;
    // Routines started during this pass are resumed from the next frame on.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped || entries_[i].running) continue;
        bool ready = false;
        try {
            ready = Ready(entries_[i].handle.promise());
        } catch (const std::exception& ex) {
            log_.Warning(std::string("routine condition failed: ") + ex.what());
            entries_[i].stopped = true;
        }
        if (ready) Step(i);
    }
    --depth_;
    if (depth_ == 0) Collect();
}

void RoutineScheduler::Collect() {
    auto dead = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return !e.stopped; });
    for (auto it = dead; it != entries_.end(); ++it) it->handle.destroy();
    entries_.erase(dead, entries_.end());
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id) e.stopped = true;
    if (depth_ == 0) Collect();
}

void RoutineScheduler::StopNamed(const Component* owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.owner == owner && e.name == name) e.stopped = true;
    if (depth_ == 0) Collect();
}

void RoutineScheduler::StopAll(const Component* owner, bool includeKept) {
    for (auto& e : entries_)
        if (e.owner == owner && (includeKept || !e.keepWhenInactive)) e.stopped = true;
    if (depth_ == 0) Collect();
}

bool RoutineScheduler::IsRunning(const Component* owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.stopped && e.owner == owner && e.name == name;
    });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.stopped && e.id == handle.id; });
}

double RoutineScheduler::NextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (e.stopped) continue;
        const auto& p = e.handle.promise();
        if (p.wait == Routine::Wait::Seconds) {
            due = std::min(due, p.resumeAt);
        } else {
            return time_;
        }
    }
    return due;
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace engine
