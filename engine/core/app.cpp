#include "engine/core/app.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <limits>

#include "engine/calendar/clock.h"
#include "engine/store/store.h"

namespace engine {

App::App(Config config)
    : events_(config.events ? std::move(config.events) : std::make_shared<EventLog>()),
      random_(config.seeded ? config.seed : std::random_device{}()),
      clock_(std::move(config.clock)),
      store_(std::move(config.store)),
      routines_(log_),
      persistent_(this, "DontDestroyOnLoad") {
    if (!clock_) clock_ = std::make_unique<SystemClock>();
    if (!store_) store_ = std::make_unique<Store>();
    store_->SetWarningHandler([this](const std::string& text) { log_.Warning(text); });
    store_->SetChangeHandler([this] { saveChanged_.Raise(); });
    store_->SetTroubleHandler([this] { saveTroubleChanged_.Raise(); });
    clock_->SetWarningHandler([this](const std::string& text) { log_.Warning(text); });
    log_.AddListener([this](Log::Level level, const std::string& text) {
        if (level == Log::Level::Warning) events_->Add("warning: " + text);
    });
    if (config.platform) config.platform(*this);
}

App::~App() {
    // What the objects write as they go wakes nobody.
    store_->SetChangeHandler(nullptr);
    store_->SetTroubleHandler(nullptr);
    if (active_) TearDownScene(*active_);
    TearDownScene(persistent_);
    ClearCallOrder();
    active_.reset();
    persistent_.roots_.clear();
    serviceSlots_.clear();
    services_.clear();
    serviceSlots_.clear();
}

std::size_t App::NewServiceSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void App::AddSystem(Phase phase, std::function<void()> step) {
    systems_[phase].push_back(std::move(step));
}

void App::RunSystems(Phase phase) {
    auto it = systems_.find(phase);
    if (it == systems_.end()) return;
    for (std::size_t i = 0; i < it->second.size(); ++i) it->second[i]();
}

void App::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void App::LoadScene(const std::string& name) {
    pendingScene_ = name;
}

const std::string& App::activeSceneName() const {
    static const std::string kNone;
    return active_ ? active_->name() : kNone;
}

void App::TearDown(GameObject& object) {
    ActivityChanged();
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto component = object.components_[i];
        component->CallDestroy();
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        auto child = object.children_[i];
        TearDown(*child);
    }
}

void App::TearDownScene(Scene& scene) {
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) {
        auto root = scene.roots_[i];
        TearDown(*root);
    }
}

void App::LoadSceneNow(const std::string& requested) {
    // The name may be the scene's own (activeSceneName() to load it anew), which goes with the
    // scene torn down below: it is copied first.
    const std::string name = requested;
    auto builder = builders_.find(name);
    if (builder == builders_.end()) {
        log_.Warning("no scene named " + name);
        return;
    }
    pendingScene_.reset();
    events_->Add("scene: " + name);
    if (active_) {
        TearDownScene(*active_);
        active_.reset();
    }
    active_ = std::make_unique<Scene>(this, name);
    ++sceneLoads_;
    TreeChanged();
    {
        LifecycleSuspension building(*this);
        builder->second(*active_);
    }
    for (std::size_t i = 0; i < active_->roots_.size(); ++i) {
        auto root = active_->roots_[i];
        root->PropagateActivate();
    }
    auto listeners = sceneListeners_;
    for (auto& l : listeners)
        if (!l.owner.expired()) l.call(name);
    std::erase_if(sceneListeners_, [](const SceneListener& l) { return l.owner.expired(); });
}

void App::DontDestroyOnLoad(GameObject& object) {
    if (object.parent()) object.SetParent(nullptr);
    auto& from = object.scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& r) { return r.get() == &object; });
    if (it == from.end() || object.scene_ == &persistent_) return;
    auto self = *it;
    from.erase(it);
    object.MoveToScene(&persistent_);
    persistent_.roots_.push_back(self);
    TreeChanged();
}

void App::OnSceneLoaded(Component* owner, std::function<void(const std::string&)> listener) {
    sceneListeners_.push_back({WeakFrom(owner), std::move(listener)});
}

void App::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!includeInactive && !o.activeSelf()) return;
        visit(o);
        for (std::size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    for (const Scene* scene : {static_cast<const Scene*>(active_.get()), &persistent_}) {
        if (!scene) continue;
        for (std::size_t i = 0; i < scene->roots_.size(); ++i) walk(*scene->roots_[i]);
    }
}

GameObject* App::Find(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& o) {
            if (!found && o.name() == name) found = &o;
        },
        false);
    return found;
}

GameObject& App::Instantiate(const ObjectBuilder& builder, GameObject* parent, std::string name) {
    GameObject* made = nullptr;
    {
        LifecycleSuspension building(*this);
        made = parent ? &parent->AddChild(std::move(name)) : &active_->CreateRoot(std::move(name));
        builder(*made);
    }
    if (made->activeInHierarchy() && lifecycleLive()) made->PropagateActivate();
    return *made;
}

void App::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyObjects_.push_back(object->weak_from_this());
}

void App::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    destroyComponents_.push_back(component->weak_from_this());
}

void App::QueueStart(Component& component) {
    if (component.startQueued_) return;
    component.startQueued_ = true;
    pendingStarts_.push_back(component.weak_from_this());
}

void App::RunStarts() {
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& weak : batch) {
        auto c = weak.lock();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || c->destroyed_ || !c->enabledState_) continue;
        c->CallStart();
    }
}

void App::ClearCallOrder() {
    for (const auto& c : updateOrder_) c->updateSlot_ = -1;
    for (const auto& c : lateUpdateOrder_) c->lateUpdateSlot_ = -1;
    updateOrder_.clear();
    lateUpdateOrder_.clear();
    updateSlots_.Clear();
    lateUpdateSlots_.Clear();
}

void App::RebuildCallOrder() {
    callOrderStale_ = false;
    ClearCallOrder();
    // Every started component, on inactive objects too: its own state says at call time
    // whether it runs, so an object switched back on during a pass is seen as a walk of the
    // tree would see it. One not started yet cannot run before its Start, which marks the
    // lists stale.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        for (const auto& c : o.components_) {
            if (!c->started_) continue;
            if (c->hasUpdate_) {
                c->updateSlot_ = updateSlots_.Add(c.get(), c->runsUpdate());
                updateOrder_.push_back(c);
            }
            if (c->hasLateUpdate_) {
                c->lateUpdateSlot_ = lateUpdateSlots_.Add(c.get(), c->runsLateUpdate());
                lateUpdateOrder_.push_back(c);
            }
        }
        for (const auto& child : o.children_) walk(*child);
    };
    for (Scene* scene : {active_.get(), &persistent_}) {
        if (!scene) continue;
        for (const auto& root : scene->roots_) walk(*root);
    }
}

int App::CallList::Add(Component* component, bool runs) {
    const std::size_t place = components.size();
    components.push_back(component);
    if (place % 64 == 0) live.push_back(0);
    Set(place, runs);
    return static_cast<int>(place);
}

void App::CallEach(const CallList& list, void (Component::*call)()) {
    // Nothing resizes the list during a pass; a component switched on during it is called
    // in it when it comes later in the order, as a walk of the tree would find it: the word
    // of bits is read again after every call.
    const std::size_t count = list.components.size();
    std::size_t place = 0;
    while (place < count) {
        const std::size_t word = place / 64;
        const std::uint64_t ahead = list.live[word] >> (place % 64);
        if (ahead == 0) {
            place = (word + 1) * 64;
            continue;
        }
        place += static_cast<std::size_t>(std::countr_zero(ahead));
        (list.components[place]->*call)();
        ++place;
    }
}

void App::Frame(float dt) {
    time_.deltaTime = dt;
    time_.time += static_cast<double>(dt);
    ++time_.frameCount;
    routines_.BeginFrame(time_.time, time_.frameCount);
    keepFrames_ = false;
    wakeAt_ = std::numeric_limits<double>::infinity();

    RunStarts();
    RunSystems(Phase::Physics);
    RunSystems(Phase::Input);
    if (callOrderStale_) RebuildCallOrder();
    // Nothing rebuilds a list during its pass: changes to the tree only mark it stale.
    CallEach(updateSlots_, &Component::CallUpdate);
    routines_.Resume();
    RunSystems(Phase::Animation);
    if (callOrderStale_) RebuildCallOrder();
    CallEach(lateUpdateSlots_, &Component::CallLateUpdate);
    EndOfFrame();
    RunSystems(Phase::EndOfFrame);
    store_->Tick(time_.time);
    // Routines say themselves when they next need a frame; so does a save waiting to be
    // written.
    const double routineDue = routines_.NextDue();
    if (routineDue <= time_.time) {
        keepFrames_ = true;
    } else {
        WakeAt(routineDue);
    }
    if (pendingScene_ || !pendingStarts_.empty()) keepFrames_ = true;
    if (const auto saveDue = store_->NextWriteDue()) WakeAt(*saveDue);
}

void App::EndOfFrame() {
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& weak : components) {
            auto c = weak.lock();
            if (!c || c->destroyed_) continue;
            c->CallDestroy();
            auto& list = c->owner_->components_;
            std::erase_if(list, [&](auto& p) { return p == c; });
            c->owner_->ComponentsChanged();
            TreeChanged();
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& weak : objects) {
            auto o = weak.lock();
            if (!o) continue;
            TearDown(*o);
            auto& list = o->SiblingList();
            std::erase_if(list, [&](auto& p) { return p == o; });
            TreeChanged();
        }
    }
    if (pendingScene_) {
        // A copy: the load clears pendingScene_ while it still uses the name.
        const std::string next = *pendingScene_;
        LoadSceneNow(next);
    }
    // What was destroyed is let go of now, not when the lists are next made.
    if (callOrderStale_) ClearCallOrder();
}

void App::Pause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // Each hook is guarded; what is not a std::exception still ends only the walk, and the
    // save is written whatever the hooks did.
    try {
        ForEachObject(
            [&](GameObject& o) {
                for (auto& c : o.components_)
                    if (c->isActiveAndEnabled()) c->CallApplicationPause(paused);
            },
            false);
    } catch (...) {
        log_.Warning("a pause hook failed");
    }
    if (paused) store_->Flush();
}

void App::Quit() {
    if (quit_) return;
    quit_ = true;
    try {
        ForEachObject(
            [&](GameObject& o) {
                for (auto& c : o.components_)
                    if (c->isActiveAndEnabled()) c->CallApplicationQuit();
            },
            false);
    } catch (...) {
        log_.Warning("a quit hook failed");
    }
    store_->Flush();
}

}  // namespace engine
