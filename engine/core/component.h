#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {

class App;
class GameObject;
class WakeSignal;

// Behaviour attached to a game object. Life cycle, as the engine calls it:
//   Awake      once, when the object is first active in the hierarchy (at scene load: every
//              active object's Awake before any Start)
//   OnEnable   each time it becomes active and enabled; OnDisable when it stops being so
//   Start      once, in the frame after it first became enabled, before its first Update
//   Update     every frame while active and enabled
//   OnDestroy  when it or its object is destroyed (at the end of the frame of Destroy)
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    App& app() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledState_; }

    // Whether the frame loop calls Update (LateUpdate) while this is active and enabled. A
    // component whose per-frame work is done turns it off, and it or whatever changes what it
    // watches turns it on again; an idle component costs the frame nothing.
    void SetUpdating(bool on);
    void SetLateUpdating(bool on);
    // Puts both calls to sleep until the signal is raised (see WakeSignal).
    void SleepUntil(WakeSignal& signal);
    bool updating() const { return wantsUpdate_; }
    bool lateUpdating() const { return wantsLateUpdate_; }

    // Starts a routine on this component; its first step runs before this returns. A routine
    // ends when it returns, when stopped, or when this component is destroyed or its object
    // deactivated.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Calls fn after delay seconds of game time, unless cancelled by name. A pending call
    // survives deactivation, not destruction.
    void Invoke(std::string name, std::function<void()> fn, float delay);
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults tell the engine that this component has no per-frame work, so the frame
    // loop stops calling them.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Its object's tag changed (GameObject::SetTag), whether or not this is enabled.
    virtual void OnTagChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class App;
    friend class WakeSignal;
    // A signal it slept on was raised: both calls run again, from the next frame at once.
    void Wake();
    void CallAwake();
    void CallEnable();
    void CallDisable();
    void CallStart();
    void CallUpdate();
    void CallLateUpdate();
    void CallDestroy();
    // Guarded like the others: a hook that fails is reported and the next one still runs, and
    // so does the save's flush after them.
    void CallApplicationPause(bool paused);
    void CallApplicationQuit();
    // Tells the app's per-frame lists whether this runs now.
    void SyncCallSlots();
    bool runsUpdate() const {
        return started_ && enabledState_ && !destroyed_ && hasUpdate_ && wantsUpdate_;
    }
    bool runsLateUpdate() const {
        return started_ && enabledState_ && !destroyed_ && hasLateUpdate_ && wantsLateUpdate_;
    }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool enabledState_ = false;  // OnEnable called without a matching OnDisable
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool startQueued_ = false;
    bool hasUpdate_ = true;  // until the default Update runs: the class has its own
    bool hasLateUpdate_ = true;
    bool wantsUpdate_ = true;  // SetUpdating
    bool wantsLateUpdate_ = true;
    int updateSlot_ = -1;  // its place in the app's per-frame lists, -1: not there
    int lateUpdateSlot_ = -1;
};

}  // namespace engine
