/*
 * Carries a component through its life cycle and keeps the app's per-frame lists in step with it.
 * State flags change before the matching hook runs, so a hook that throws or calls back into the
 * component meets the new state. Changes that decide whether per-frame calls run go through
 * SyncCallSlots, while routines and delayed calls are handed to the app's scheduler with this
 * component as owner.
 */
#include "engine/core/component.h"

#include <exception>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/core/wake_signal.h"

namespace engine {

namespace {

// Like any engine, a failing behaviour step is reported and the frame goes on.
template <class Fn>
void Guard(Component& c, const char* step, Fn&& fn) {
    try {
        // Only exceptions derived from std::exception are caught here; anything else thrown passes
        // on to the caller.
        fn();
    } catch (const std::exception& e) {
        c.app().log().Warning(std::string(step) + " of " + c.gameObject().name() +
                              " failed: " + e.what());
    }
}

}  // namespace

Transform& Component::transform() const {
    return owner_->transform();
}
App& Component::app() const {
    return owner_->app();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // While the lifecycle is suspended or the object is inactive, only the flag is stored and no
    // hook runs.
    if (!app().lifecycleLive() || !owner_->activeInHierarchy() || destroyed_) return;
    if (enabled && awoken_ && !enabledState_) CallEnable();
    if (!enabled && enabledState_) CallDisable();
}

void Component::SetUpdating(bool on) {
    if (wantsUpdate_ == on) return;
    wantsUpdate_ = on;
    SyncCallSlots();
}

void Component::SetLateUpdating(bool on) {
    if (wantsLateUpdate_ == on) return;
    wantsLateUpdate_ = on;
    SyncCallSlots();
}

void Component::SleepUntil(WakeSignal& signal) {
    SetUpdating(false);
    SetLateUpdating(false);
    signal.Add(*this);
}

void Component::Wake() {
    if (destroyed_) return;
    SetUpdating(true);
    SetLateUpdating(true);
    // The loop may be resting with no frame due, so the flags alone would not bring the next
    // Update.
    app().KeepFrames();
}

void Component::SyncCallSlots() {
    if (updateSlot_ < 0 && lateUpdateSlot_ < 0) return;  // a started one joins at the next rebuild
    App& a = app();
    // A slot is a bit position: place 70 is bit 6 of the second 64-bit word.
    if (updateSlot_ >= 0) a.updateSlots_.Set(static_cast<std::size_t>(updateSlot_), runsUpdate());
    if (lateUpdateSlot_ >= 0)
        a.lateUpdateSlots_.Set(static_cast<std::size_t>(lateUpdateSlot_), runsLateUpdate());
}

void Component::CallAwake() {
    if (awoken_) return;
    awoken_ = true;
    Guard(*this, "Awake", [&] { Awake(); });
}

void Component::CallEnable() {
    enabledState_ = true;
    SyncCallSlots();
    // Queued on each enable until Start has run, so a component disabled before its Start gets
    // another chance.
    if (!started_) app().QueueStart(*this);
    Guard(*this, "OnEnable", [&] { OnEnable(); });
}

void Component::CallDisable() {
    enabledState_ = false;
    SyncCallSlots();
    Guard(*this, "OnDisable", [&] { OnDisable(); });
}

void Component::CallStart() {
    // Set before the hook, so a Start that throws is not repeated and updates still follow.
    started_ = true;
    app().TreeChanged();  // it joins the per-frame lists
    Guard(*this, "Start", [&] { Start(); });
}

void Component::CallUpdate() {
    if (!started_ || !enabledState_) return;
    Guard(*this, "Update", [&] { Update(); });
    // The default Update has just cleared hasUpdate_, so this drops the component from later
    // passes. An override that calls the base Update is dropped too.
    if (!hasUpdate_) SyncCallSlots();
}

void Component::CallLateUpdate() {
    if (!started_ || !enabledState_) return;
    Guard(*this, "LateUpdate", [&] { LateUpdate(); });
    if (!hasLateUpdate_) SyncCallSlots();
}

void Component::CallApplicationPause(bool paused) {
    Guard(*this, "OnApplicationPause", [&] { OnApplicationPause(paused); });
}

void Component::CallApplicationQuit() {
    Guard(*this, "OnApplicationQuit", [&] { OnApplicationQuit(); });
}

void Component::CallDestroy() {
    if (destroyed_) return;
    // Disabling comes before destroyed_ is set, so OnDisable always precedes OnDestroy.
    if (enabledState_) CallDisable();
    destroyed_ = true;
    app().routines().StopAll(this, true);
    if (awoken_) Guard(*this, "OnDestroy", [&] { OnDestroy(); });
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return app().routines().Start(this, std::move(routine), std::move(name), false);
}

void Component::StopRoutine(RoutineHandle handle) {
    app().routines().Stop(handle);
}
void Component::StopRoutine(std::string_view name) {
    app().routines().StopNamed(this, name);
}
void Component::StopAllRoutines() {
    app().routines().StopAll(this, false);
}
bool Component::IsRoutineRunning(std::string_view name) const {
    return app().routines().IsRunning(this, name);
}

namespace {

const std::string kInvokePrefix = "invoke:";

// The callable is taken by value, so it lives in the coroutine's frame throughout the wait.
Routine DelayedCall(std::function<void()> fn, float delay) {
    co_await Seconds{delay};
    fn();
}

}  // namespace

void Component::Invoke(std::string name, std::function<void()> fn, float delay) {
    // The prefix keeps delayed calls apart from routines: "hide" is stored as "invoke:hide".
    app().routines().Start(this, DelayedCall(std::move(fn), delay), kInvokePrefix + name, true);
}

void Component::CancelInvoke(std::string_view name) {
    app().routines().StopNamed(this, kInvokePrefix + std::string(name));
}

bool Component::IsInvoking(std::string_view name) const {
    return app().routines().IsRunning(this, kInvokePrefix + std::string(name));
}

}  // namespace engine
