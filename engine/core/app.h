#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/calendar/clock.h"
#include "engine/core/event_log.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/wake_signal.h"
#include "engine/store/store.h"

namespace engine {

// The phases of one frame, in order. Modules hook their per-frame work into a phase.
enum class Phase {
    Physics,  // fixed steps, contact callbacks
    Input,    // pointer events, clicks
    // component Updates run here, then routines
    Animation,  // clip players, animators, particles
    // component LateUpdates run here
    EndOfFrame,  // after destruction and scene loads
};

// Everything one run of the game owns: objects, scenes, routines, time, the save store, the
// clock and the services. Nothing of it is global, so a test can start the game afresh —
// a new process, in effect — by making a new App.
class App;

// Lends a new app the pieces of the platform it runs on (how it reads pictures and fonts and
// plays sound); the desktop's is UseDesktopServices.
using PlatformInstaller = std::function<void(App&)>;

// What a game needs to make its app: the clock to read, the event log to write (null: a log of
// the app's own) and the platform's pieces.
struct AppSeed {
    std::unique_ptr<Clock> clock;
    std::shared_ptr<EventLog> events;
    PlatformInstaller platform;
};

class App {
public:
    struct Config {
        std::unique_ptr<Clock> clock;
        std::unique_ptr<Store> store;
        // Shared when something outlives the app (the script driver keeps one log across
        // restarts).
        std::shared_ptr<EventLog> events;
        std::uint32_t seed = 0;
        bool seeded = false;
        // Run once the app is made. Without it the app has no picture decoder, fonts or sound
        // device: enough for logic, not for drawing.
        PlatformInstaller platform;
    };

    explicit App(Config config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Log& log() { return log_; }
    EventLog& events() { return *events_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Clock& clock() { return *clock_; }
    Store& store() { return *store_; }
    RoutineScheduler& routines() { return routines_; }

    // Services are the app's single instances of module types (renderer, audio, physics
    // world, the game's tables...), made on first use.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;
    template <class T>
    T& SetService(std::unique_ptr<T> service);

    void AddSystem(Phase phase, std::function<void()> step);

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    // Replaces the current scene at the end of this frame.
    void LoadScene(const std::string& name);
    // Replaces the current scene now (start-up, tests).
    void LoadSceneNow(const std::string& name);
    Scene* activeScene() const { return active_.get(); }
    // How many scenes were loaded so far, the first included.
    std::uint64_t sceneLoads() const { return sceneLoads_; }
    const std::string& activeSceneName() const;
    Scene& persistentScene() { return persistent_; }
    void DontDestroyOnLoad(GameObject& object);
    // Called after every Awake of a loaded scene and before its first Start. The listener
    // stays while its owner lives.
    void OnSceneLoaded(Component* owner, std::function<void(const std::string&)> listener);

    // Objects.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Makes a copy of a template under parent (nullptr: a root of the active scene); its
    // components wake only when the builder is done.
    GameObject& Instantiate(const ObjectBuilder& builder, GameObject* parent,
                            std::string name = "Clone");
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Visits every object of the loaded scenes depth first (active scene first).
    void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const;

    // One frame of dt seconds of game time.
    void Frame(float dt);
    // Game time moves on by this much while the frame loop rests with nothing to do: no frame
    // runs, so nothing that counts frames sees it, and timed waits fall due on time.
    void Rest(double seconds) { time_.time += seconds; }

    // What this frame asked of the loop. While anything moves (a clip, a burst, a routine
    // stepping frame by frame, a fade) frames come at the target rate; otherwise the next
    // frame is due at nextFrameDue() in game time (infinity: only when an event comes).
    // Components call KeepFrames or WakeAt during a frame for what the engine cannot see,
    // such as a label that shows the clock.
    void KeepFrames() { keepFrames_ = true; }
    void WakeAt(double gameTime) {
        if (gameTime < wakeAt_) wakeAt_ = gameTime;
    }
    void WakeIn(double seconds) { WakeAt(time_.time + seconds); }
    bool wantsEveryFrame() const { return keepFrames_; }
    double nextFrameDue() const { return wakeAt_; }
    void Pause(bool paused);
    bool paused() const { return paused_; }
    void Quit();

    bool lifecycleLive() const { return suspended_ == 0; }

    // Grows whenever an object's tag changes: whoever reads many tags sees by this number
    // whether any may differ.
    std::uint64_t tagChanges() const { return tagChanges_; }
    // Raised with every change to the save (see Store::revision): what only follows the save
    // sleeps on it.
    WakeSignal& saveChanged() { return saveChanged_; }
    // Raised whenever the store's trouble (Store::trouble) changes: a line that tells the
    // player about it sleeps on this.
    WakeSignal& saveTroubleChanged() { return saveTroubleChanged_; }
    // Raised whenever an object is switched on or off, gets another parent or is destroyed:
    // what only follows which objects are shown sleeps on it.
    WakeSignal& activityChanged() { return activityChanged_; }
    // Grows whenever the tree changes shape (objects or components added, removed, moved or
    // started): what was looked up along the tree holds while it stays.
    std::uint64_t treeChanges() const { return treeChanges_; }

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;
    void QueueStart(Component& component);
    void RunStarts();
    // The scene tree changed shape (objects or components added, removed or moved): the
    // lists of what to update are made again before the next pass.
    void TreeChanged() {
        callOrderStale_ = true;
        ++treeChanges_;
    }
    // An object was switched on or off, got another parent or is torn down.
    void ActivityChanged() {
        ++activityChanges_;
        activityChanged_.Raise();
    }
    void RebuildCallOrder();
    void ClearCallOrder();
    // One pass's components in tree order, with a bit per place that is set while it runs
    // (started, active and enabled, and updating): a pass reads only the set bits, so what
    // sleeps costs it nothing, and a bit set during the pass for a later place is seen.
    struct CallList {
        std::vector<Component*> components;
        std::vector<std::uint64_t> live;
        void Clear() {
            components.clear();
            live.clear();
        }
        int Add(Component* component, bool runs);
        void Set(std::size_t place, bool runs) {
            const std::uint64_t bit = std::uint64_t{1} << (place % 64);
            if (runs)
                live[place / 64] |= bit;
            else
                live[place / 64] &= ~bit;
        }
    };
    void CallEach(const CallList& list, void (Component::*call)());
    void RunSystems(Phase phase);
    void EndOfFrame();
    void TearDown(GameObject& object);
    void TearDownScene(Scene& scene);

    struct SceneListener {
        std::weak_ptr<Component> owner;
        std::function<void(const std::string&)> call;
    };

    Log log_;
    std::shared_ptr<EventLog> events_;
    Time time_;
    Random random_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Store> store_;
    RoutineScheduler routines_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    // Per-frame code asks for services often: each type has a number of its own in the
    // program, and the services asked for so far sit at their numbers here.
    std::vector<void*> serviceSlots_;
    static std::size_t NewServiceSlot();
    template <class T>
    static std::size_t ServiceSlot() {
        static const std::size_t slot = NewServiceSlot();
        return slot;
    }
    std::map<Phase, std::vector<std::function<void()>>> systems_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::uint64_t sceneLoads_ = 0;
    Scene persistent_;
    std::optional<std::string> pendingScene_;
    std::vector<SceneListener> sceneListeners_;
    std::vector<std::weak_ptr<Component>> pendingStarts_;
    std::vector<std::weak_ptr<GameObject>> destroyObjects_;
    std::vector<std::weak_ptr<Component>> destroyComponents_;
    // The started components with an Update or a LateUpdate of their own, in tree order
    // (active scene first, depth first): walking the whole tree twice a frame costs more than
    // the calls. Beside each list its slots, kept up to date by the components, say which run
    // now, so the pass reads one flat array and touches only the components it calls.
    std::vector<std::shared_ptr<Component>> updateOrder_;
    std::vector<std::shared_ptr<Component>> lateUpdateOrder_;
    CallList updateSlots_;
    CallList lateUpdateSlots_;
    bool callOrderStale_ = true;
    std::uint64_t tagChanges_ = 0;
    WakeSignal saveChanged_;
    WakeSignal saveTroubleChanged_;
    std::uint64_t treeChanges_ = 0;
    // Grows with every ActivityChanged.
    std::uint64_t activityChanges_ = 0;
    WakeSignal activityChanged_;
    bool keepFrames_ = true;  // until the first frame has run
    double wakeAt_ = 0.0;
    int suspended_ = 0;
    bool paused_ = false;
    bool quit_ = false;

    friend class LifecycleSuspension;
};

// While one lives, new objects and components do not wake; the scene loader and Instantiate
// use it so that a whole tree is built before any Awake runs.
class LifecycleSuspension {
public:
    explicit LifecycleSuspension(App& app) : app_(app) { ++app_.suspended_; }
    ~LifecycleSuspension() { --app_.suspended_; }
    LifecycleSuspension(const LifecycleSuspension&) = delete;
    LifecycleSuspension& operator=(const LifecycleSuspension&) = delete;

private:
    App& app_;
};

template <class T>
T& App::Service() {
    const std::size_t slot = ServiceSlot<T>();
    if (slot < serviceSlots_.size() && serviceSlots_[slot])
        return *static_cast<T*>(serviceSlots_[slot]);
    auto it = services_.find(std::type_index(typeid(T)));
    if (it == services_.end()) {
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, App&>) {
            made = std::make_shared<T>(*this);
        } else {
            made = std::make_shared<T>();
        }
        it = services_.emplace(std::type_index(typeid(T)), made).first;
    }
    if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
    serviceSlots_[slot] = it->second.get();
    return *static_cast<T*>(it->second.get());
}

template <class T>
T* App::FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T>
T& App::SetService(std::unique_ptr<T> service) {
    std::shared_ptr<T> shared(std::move(service));
    T& ref = *shared;
    services_[std::type_index(typeid(T))] = std::move(shared);
    serviceSlots_.clear();
    return ref;
}

template <class T>
T* App::FindObjectOfType(bool includeInactive) const {
    for (const Scene* scene : {static_cast<const Scene*>(active_.get()), &persistent_}) {
        if (!scene) continue;
        for (const auto& root : scene->roots())
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> App::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const Scene* scene : {static_cast<const Scene*>(active_.get()), &persistent_}) {
        if (!scene) continue;
        for (const auto& root : scene->roots()) {
            auto found = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    }
    return out;
}

}  // namespace engine
