#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/store/store.h"
#include "tests/engine/store_test_dir.h"

using engine::App;
using engine::Component;
using engine::GameObject;
using engine::NextFrame;
using engine::Ref;
using engine::Routine;
using engine::Seconds;
using engine::Until;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes every life-cycle call into a shared journal as "name.Call".
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) { journal_.push_back(gameObject().name() + "." + call); }
    std::vector<std::string>& journal_;
};

struct Fixture : ::testing::Test {
    std::vector<std::string> journal;  // outlives the app, whose teardown still writes to it
    App app{App::Config{}};

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(kFrame);
    }
    std::size_t IndexOf(const std::string& entry) const {
        for (std::size_t i = 0; i < journal.size(); ++i)
            if (journal[i] == entry) return i;
        return journal.size();
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
};

}  // namespace

TEST_F(Fixture, SceneStartUpRunsEveryAwakeThenTheLoadedEventThenStartsThenUpdates) {
    app.RegisterScene("Main", [&](engine::Scene& scene) {
        auto& a = scene.CreateRoot("A");
        a.AddComponent<Recorder>(journal);
        auto& b = a.AddChild("B");
        b.AddComponent<Recorder>(journal);
        auto& hidden = scene.CreateRoot("Hidden");
        hidden.AddComponent<Recorder>(journal);
        hidden.SetActive(false);
        auto& c = scene.CreateRoot("C");
        c.AddComponent<Recorder>(journal);
        // Nothing wakes while the scene is still being built.
        EXPECT_TRUE(journal.empty());
    });
    auto& listenerObject = app.persistentScene().CreateRoot("Listener");
    auto& listener = listenerObject.AddComponent<Recorder>(journal);
    journal.clear();
    app.OnSceneLoaded(&listener,
                      [&](const std::string& name) { journal.push_back("loaded " + name); });

    app.LoadSceneNow("Main");
    Frames(1);

    const std::size_t loaded = IndexOf("loaded Main");
    for (const char* name : {"A", "B", "C"}) {
        SCOPED_TRACE(name);
        const std::string n = name;
        EXPECT_LT(IndexOf(n + ".Awake"), IndexOf(n + ".OnEnable"));
        EXPECT_LT(IndexOf(n + ".OnEnable"), loaded);
        EXPECT_GT(IndexOf(n + ".Start"), loaded);
        EXPECT_LT(IndexOf(n + ".Start"), journal.size());
        EXPECT_EQ(Count(n + ".Update"), 1);
    }
    for (const char* name : {"A", "B", "C"})
        for (const char* other : {"A", "B", "C"})
            EXPECT_LT(IndexOf(std::string(name) + ".Start"),
                      IndexOf(std::string(other) + ".Update"));
    EXPECT_EQ(Count("Hidden.Awake"), 0);

    // An inactive object wakes when it is first activated, and starts in the next frame.
    app.Find("A");
    GameObject* hidden = nullptr;
    app.ForEachObject(
        [&](GameObject& o) {
            if (o.name() == "Hidden") hidden = &o;
        },
        true);
    ASSERT_NE(hidden, nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(Count("Hidden.Awake"), 1);
    EXPECT_EQ(Count("Hidden.Start"), 0);
    Frames(1);
    EXPECT_EQ(Count("Hidden.Start"), 1);
    EXPECT_EQ(Count("Hidden.Update"), 1);
}

TEST_F(Fixture, FindSeesOnlyActiveObjectsButTypeSearchCanIncludeInactive) {
    app.RegisterScene("Main", [&](engine::Scene& scene) {
        auto& panel = scene.CreateRoot("Panel");
        panel.AddChild("Title").AddComponent<Recorder>(journal);
        panel.SetActive(false);
        scene.CreateRoot("Button");
    });
    app.LoadSceneNow("Main");
    EXPECT_NE(app.Find("Button"), nullptr);
    EXPECT_EQ(app.Find("Panel"), nullptr);
    EXPECT_EQ(app.Find("Title"), nullptr) << "a child of an inactive parent is not found";
    EXPECT_EQ(app.FindObjectOfType<Recorder>(), nullptr);
    ASSERT_NE(app.FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(app.FindObjectsOfType<Recorder>(true).size(), 1u);
}

// Loading the scene in play anew by its own name (a backup brought back): the name goes with
// the scene torn down, and the new one is still built under it.
TEST_F(Fixture, TheSceneInPlayLoadsAnewByItsOwnName) {
    int built = 0;
    app.RegisterScene("A scene whose name is longer than a short string keeps",
                      [&](engine::Scene& scene) {
                          ++built;
                          scene.CreateRoot("Root");
                      });
    app.LoadSceneNow("A scene whose name is longer than a short string keeps");
    app.LoadSceneNow(app.activeSceneName());
    EXPECT_EQ(built, 2);
    EXPECT_EQ(app.activeSceneName(), "A scene whose name is longer than a short string keeps");
    EXPECT_NE(app.Find("Root"), nullptr);
}

TEST_F(Fixture, DestroyWaitsForTheEndOfTheFrameAndLeavesRefsThatThrow) {
    app.RegisterScene("Main", [&](engine::Scene& scene) {
        scene.CreateRoot("Doomed").AddComponent<Recorder>(journal);
    });
    app.LoadSceneNow("Main");
    Frames(1);
    GameObject* doomed = app.Find("Doomed");
    Ref<GameObject> ref(doomed);
    Ref<Recorder> component(doomed->GetComponent<Recorder>());
    app.Destroy(doomed);
    EXPECT_EQ(app.Find("Doomed"), doomed) << "still there until the frame ends";
    EXPECT_EQ(ref->name(), "Doomed");
    Frames(1);
    EXPECT_EQ(Count("Doomed.OnDisable"), 1);
    EXPECT_EQ(Count("Doomed.OnDestroy"), 1);
    EXPECT_EQ(app.Find("Doomed"), nullptr);
    EXPECT_FALSE(ref);
    try {
        ref->name();
        FAIL() << "expected MissingReference";
    } catch (const engine::MissingReference& e) {
        EXPECT_EQ(e.name(), "Doomed");
        EXPECT_NE(std::string(e.what()).find("Doomed"), std::string::npos);
    }
    EXPECT_THROW(component.get(), engine::MissingReference);
}

namespace {

class Stepper : public Component {
public:
    std::vector<std::string> steps;
    bool gate = false;

    Routine Sequence() {
        steps.push_back("begin");
        co_await NextFrame{};
        steps.push_back("frame " + std::to_string(app().time().frameCount));
        co_await Seconds{0.5f};
        steps.push_back("seconds " + std::to_string(app().time().frameCount));
        co_await Until{[this] { return gate; }};
        steps.push_back("until " + std::to_string(app().time().frameCount));
    }
    Routine Forever(int& ticks) {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

struct RoutineFixture : Fixture {
    Stepper* stepper = nullptr;
    GameObject* object = nullptr;
    void SetUp() override {
        object = &app.persistentScene().CreateRoot("Stepper");
        stepper = &object->AddComponent<Stepper>();
    }
};

}  // namespace

TEST_F(RoutineFixture, StepsWaitForAFrameSecondsAndAConditionAndTheFirstRunsAtOnce) {
    Frames(1);  // frame 1
    stepper->StartRoutine(stepper->Sequence(), "sequence");
    ASSERT_EQ(stepper->steps, std::vector<std::string>{"begin"});
    Frames(1);  // frame 2
    EXPECT_EQ(stepper->steps.back(), "frame 2");
    Frames(29);  // 0.4833 s later: not yet
    EXPECT_EQ(stepper->steps.size(), 2u);
    Frames(1);  // frame 32, 0.5 s after frame 2
    EXPECT_EQ(stepper->steps.back(), "seconds 32");
    Frames(5);
    EXPECT_EQ(stepper->steps.size(), 3u);
    stepper->gate = true;
    Frames(1);
    EXPECT_EQ(stepper->steps.back(), "until 38");
    EXPECT_FALSE(stepper->IsRoutineRunning("sequence"));
}

// What a frame tells the loop: a routine stepping frame by frame keeps frames coming; a timed
// wait names its moment; a condition is looked at again within a second; none: no frame due.
TEST_F(RoutineFixture, RoutinesTellTheLoopWhenTheyNextNeedAFrame) {
    Frames(2);
    EXPECT_FALSE(app.wantsEveryFrame());
    EXPECT_EQ(app.nextFrameDue(), std::numeric_limits<double>::infinity());
    int ticks = 0;
    stepper->StartRoutine(stepper->Forever(ticks), "forever");
    Frames(1);
    EXPECT_TRUE(app.wantsEveryFrame());
    stepper->StopRoutine("forever");
    Frames(1);
    EXPECT_FALSE(app.wantsEveryFrame());
    stepper->StartRoutine(stepper->Sequence(), "sequence");
    Frames(1);  // now 0.5 s of game time
    EXPECT_FALSE(app.wantsEveryFrame());
    EXPECT_NEAR(app.nextFrameDue(), app.time().time + 0.5, 1e-6);
    app.Rest(0.5);  // the loop rested until then
    Frames(1);
    EXPECT_EQ(stepper->steps.back().rfind("seconds", 0), 0u) << stepper->steps.back();
    EXPECT_FALSE(app.wantsEveryFrame());  // the gate is looked at within a second
    EXPECT_NEAR(app.nextFrameDue(), app.time().time + 1.0, 1e-6);
    stepper->gate = true;
    Frames(1);
    EXPECT_FALSE(stepper->IsRoutineRunning("sequence"));
    EXPECT_EQ(app.nextFrameDue(), std::numeric_limits<double>::infinity());
}

TEST_F(RoutineFixture, StoppingByNameOrHandleEndsOnlyThatRoutine) {
    int a = 0, b = 0;
    stepper->StartRoutine(stepper->Forever(a), "a");
    auto hb = stepper->StartRoutine(stepper->Forever(b), "b");
    Frames(3);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 4);
    stepper->StopRoutine("a");
    Frames(2);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 6);
    stepper->StopRoutine(hb);
    Frames(2);
    EXPECT_EQ(b, 6);
}

TEST_F(RoutineFixture, DeactivationAndDestructionEndRoutinesButDisablingDoesNot) {
    int ticks = 0;
    stepper->StartRoutine(stepper->Forever(ticks));
    stepper->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(ticks, 3) << "a disabled component keeps its routines";
    object->SetActive(false);
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 3) << "deactivation ended it";

    stepper->StartRoutine(stepper->Forever(ticks));
    app.Destroy(object);
    Frames(1);  // resumed once more in the frame of Destroy, then gone
    const int atDestroy = ticks;
    Frames(3);
    EXPECT_EQ(ticks, atDestroy);
    EXPECT_EQ(app.routines().count(), 0u);
}

TEST_F(RoutineFixture, InvokeCallsLaterUnlessCancelledAndSurvivesDeactivation) {
    int calls = 0;
    stepper->Invoke(
        "ding", [&] { ++calls; }, 0.1f);
    stepper->Invoke(
        "dong", [&] { calls += 10; }, 0.1f);
    EXPECT_TRUE(stepper->IsInvoking("ding"));
    stepper->CancelInvoke("dong");
    object->SetActive(false);
    Frames(5);
    EXPECT_EQ(calls, 0);
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stepper->IsInvoking("ding"));
}

TEST_F(RoutineFixture, AFailingRoutineIsReportedAndEnds) {
    auto failing = [](Stepper& s) -> Routine {
        s.steps.push_back("before");
        co_await NextFrame{};
        throw engine::MissingReference("Gone");
    };
    stepper->StartRoutine(failing(*stepper), "failing");
    Frames(2);
    EXPECT_FALSE(stepper->IsRoutineRunning("failing"));
    ASSERT_FALSE(app.events().lines().empty());
    EXPECT_NE(app.events().lines().back().find("Gone"), std::string::npos);
}

TEST_F(Fixture, LoadingASceneReplacesTheOldOneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    app.RegisterScene("One", [&](engine::Scene& scene) {
        scene.CreateRoot("OnlyInOne").AddComponent<Recorder>(journal);
        auto& keeper = scene.CreateRoot("Keeper");
        keeper.AddComponent<Recorder>(journal);
    });
    app.RegisterScene("Two", [&](engine::Scene& scene) {
        scene.CreateRoot("OnlyInTwo").AddComponent<Recorder>(journal);
    });
    app.LoadSceneNow("One");
    app.DontDestroyOnLoad(*app.Find("Keeper"));
    Frames(1);
    app.LoadScene("Two");
    EXPECT_EQ(app.activeSceneName(), "One");
    EXPECT_NE(app.Find("OnlyInOne"), nullptr);
    Frames(1);
    EXPECT_EQ(app.activeSceneName(), "Two");
    EXPECT_EQ(app.Find("OnlyInOne"), nullptr);
    EXPECT_EQ(Count("OnlyInOne.OnDestroy"), 1);
    EXPECT_NE(app.Find("OnlyInTwo"), nullptr);
    ASSERT_NE(app.Find("Keeper"), nullptr);
    EXPECT_EQ(Count("Keeper.OnDestroy"), 0);
    Frames(1);
    EXPECT_EQ(Count("OnlyInTwo.Start"), 1);
    EXPECT_EQ(Count("Keeper.Start"), 1);
}

// Counts its frames through the app, so it reads its scene every frame.
class FrameCounter : public Component {
public:
    void Update() override { frames = app().time().frameCount; }
    std::uint64_t frames = 0;
};

TEST_F(Fixture, AnObjectMovedUnderAKeptObjectTakesItsWholeSubtreeAcrossSceneLoads) {
    app.RegisterScene("One", [&](engine::Scene& scene) {
        scene.CreateRoot("Keeper");
        auto& panel = scene.CreateRoot("Panel");
        panel.AddChild("Row").AddChild("Cell").AddComponent<FrameCounter>();
    });
    app.RegisterScene("Two", [&](engine::Scene& scene) { scene.CreateRoot("OnlyInTwo"); });
    app.LoadSceneNow("One");
    app.DontDestroyOnLoad(*app.Find("Keeper"));
    GameObject* cell = app.Find("Cell");
    app.Find("Panel")->SetParent(app.Find("Keeper"));
    for (const GameObject* o : {app.Find("Panel"), app.Find("Row"), cell})
        EXPECT_EQ(&o->scene(), &app.persistentScene()) << o->name();

    app.LoadSceneNow("Two");  // frees scene One
    ASSERT_EQ(app.Find("Cell"), cell);
    Frames(2);
    EXPECT_EQ(cell->GetComponent<FrameCounter>()->frames, 2u);
    cell->SetActive(false);
    EXPECT_FALSE(cell->activeInHierarchy());
    // Back out to a root of its own: it stays in the kept scene.
    app.Find("Row")->SetParent(nullptr);
    EXPECT_EQ(&cell->scene(), &app.persistentScene());
}

TEST_F(Fixture, SiblingOrderAndInstantiatedTemplatesWakeAfterTheyAreBuilt) {
    auto& root = app.persistentScene().CreateRoot("Root");
    root.AddChild("a");
    root.AddChild("b");
    root.AddChild("c");
    root.GetChild(2)->SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0)->name(), "c");
    EXPECT_EQ(root.GetChild(1)->GetSiblingIndex(), 1);
    root.GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(root.GetChild(2)->name(), "c");

    GameObject& copy = app.Instantiate(
        [&](GameObject& o) {
            o.AddComponent<Recorder>(journal);
            o.AddChild("Spark").AddComponent<Recorder>(journal);
            EXPECT_TRUE(journal.empty());
        },
        &root, "Burst");
    EXPECT_EQ(copy.parent(), &root);
    EXPECT_EQ(Count("Burst.Awake"), 1);
    EXPECT_EQ(Count("Spark.Awake"), 1);
    EXPECT_EQ(root.FindChild("Burst/Spark")->name(), "Spark");
}

namespace {

// Counts its Updates and goes to sleep after `awake` of them; `wake` is another one it wakes
// in its Update.
class Sleeper : public Component {
public:
    int updates = 0;
    int awake = 1 << 30;
    Sleeper* wake = nullptr;
    void Update() override {
        ++updates;
        if (wake) wake->SetUpdating(true);
        if (updates >= awake) SetUpdating(false);
    }
};

// Sleeps on the save after each Update and LateUpdate, noting what it saw.
class SaveFollower : public Component {
public:
    int updates = 0, lateUpdates = 0;
    int seen = -1;
    void Update() override {
        ++updates;
        seen = app().store().GetInt("key");
        SleepUntil(app().saveChanged());
    }
    void LateUpdate() override { ++lateUpdates; }
};

// Writes the save in its Update while `value` is set.
class SaveWriter : public Component {
public:
    int value = -1;
    void Update() override {
        if (value >= 0) app().store().SetInt("key", value);
    }
};

// Answers each change of its object's tag.
class TagWatcher : public Component {
public:
    std::vector<std::string> seen;
    void OnTagChanged() override { seen.push_back(gameObject().tag()); }
};

}  // namespace

TEST_F(Fixture, AComponentThatStopsUpdatingIsCalledAgainOnlyOnceWoken) {
    auto& root = app.persistentScene().CreateRoot("Root");
    auto& sleeper = root.AddChild("Sleeper").AddComponent<Sleeper>();
    sleeper.awake = 2;
    auto& later = root.AddChild("Later").AddComponent<Sleeper>();
    later.awake = 0;  // asleep after its first Update
    auto& waker = root.AddChild("Waker").AddComponent<Sleeper>();
    Frames(5);
    EXPECT_EQ(sleeper.updates, 2);
    EXPECT_FALSE(sleeper.updating());
    EXPECT_EQ(later.updates, 1);

    // Woken from outside between frames: it runs from the next frame on.
    sleeper.awake = 4;
    sleeper.SetUpdating(true);
    Frames(5);
    EXPECT_EQ(sleeper.updates, 4);

    // Woken during a pass by a component earlier in the order: in the same pass, as a walk
    // of the tree would find it.
    root.GetChild(2)->SetSiblingIndex(0);  // the waker first
    Frames(1);
    const int before = later.updates;
    waker.wake = &later;
    Frames(1);
    EXPECT_EQ(later.updates, before + 1);
    waker.wake = nullptr;
    Frames(3);
    EXPECT_EQ(later.updates, before + 1);

    // Asleep, disabled and enabled again: still asleep; woken while its object is off: it
    // runs once the object is back.
    later.SetEnabled(false);
    later.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(later.updates, before + 1);
    later.gameObject().SetActive(false);
    later.SetUpdating(true);
    Frames(2);
    EXPECT_EQ(later.updates, before + 1);
    later.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(later.updates, before + 2);
}

TEST_F(Fixture, AFramePassCallsEachAwakeComponentOnceAcrossAHundredAndFifty) {
    // Enough components that the pass spans several words of its live bits.
    auto& root = app.persistentScene().CreateRoot("Root");
    std::vector<Sleeper*> all;
    for (int i = 0; i < 150; ++i) {
        auto& s = root.AddChild(std::to_string(i)).AddComponent<Sleeper>();
        s.awake = i % 3 == 0 ? 1 : 1 << 30;  // every third sleeps after its first Update
        all.push_back(&s);
    }
    Frames(2);
    for (int i = 0; i < 150; ++i) EXPECT_EQ(all[i]->updates, i % 3 == 0 ? 1 : 2) << i;

    // In one pass: the one at 10 wakes a sleeper far ahead (138, another word) and one just
    // behind it (9), which waits for the next pass; the one at 64 sleeps after this Update.
    all[10]->wake = all[138];
    all[11]->wake = all[9];
    all[64]->awake = all[64]->updates + 1;
    Frames(1);
    EXPECT_EQ(all[138]->updates, 2);
    EXPECT_EQ(all[9]->updates, 1);
    EXPECT_EQ(all[64]->updates, 3);
    all[10]->wake = all[11]->wake = nullptr;
    Frames(1);
    EXPECT_EQ(all[9]->updates, 2);
    EXPECT_EQ(all[64]->updates, 3);
    EXPECT_EQ(all[149]->updates, 4);
}

TEST_F(Fixture, AComponentSleepingOnTheSaveRunsAgainOnlyWhenItChanges) {
    auto& root = app.persistentScene().CreateRoot("Root");
    auto& writer = root.AddChild("Writer").AddComponent<SaveWriter>();
    auto& follower = root.AddChild("Follower").AddComponent<SaveFollower>();
    Frames(4);
    EXPECT_EQ(follower.updates, 1);
    EXPECT_EQ(follower.lateUpdates, 0);  // both calls sleep
    EXPECT_EQ(app.saveChanged().sleepers(), 1u);

    // A write that changes nothing wakes nobody; a change between frames wakes it for the next
    // one, which the loop is asked for.
    app.store().SetInt("key", 0);
    Frames(1);
    EXPECT_EQ(follower.updates, 2);
    EXPECT_EQ(follower.seen, 0);
    app.store().SetInt("key", 0);
    Frames(2);
    EXPECT_EQ(follower.updates, 2);

    // Written earlier in the same pass: it sees the value in that very pass; the frame asks
    // for the next one.
    writer.value = 7;
    app.Frame(kFrame);
    EXPECT_EQ(follower.updates, 3);
    EXPECT_EQ(follower.seen, 7);
    EXPECT_EQ(follower.lateUpdates, 0);
    EXPECT_TRUE(app.wantsEveryFrame());
    Frames(3);
    EXPECT_EQ(follower.updates, 3);

    // Written after it in the order: the next frame.
    root.GetChild(0)->SetSiblingIndex(1);
    writer.value = 8;
    Frames(1);
    EXPECT_EQ(follower.seen, 7);
    Frames(1);
    EXPECT_EQ(follower.seen, 8);
    writer.value = -1;

    // A destroyed sleeper drops out.
    app.Destroy(&follower.gameObject());
    Frames(1);
    EXPECT_EQ(app.saveChanged().sleepers(), 0u);
    app.store().SetInt("key", 9);
    Frames(1);
}

TEST_F(Fixture, ActiveInHierarchyFollowsEveryChangeAboveAfterItWasAsked) {
    // Each answer is asked first, so that a remembered one would show if it went stale.
    auto& root = app.persistentScene().CreateRoot("Root");
    auto& middle = root.AddChild("Middle");
    auto& leaf = middle.AddChild("Leaf");
    auto& other = app.persistentScene().CreateRoot("Other");
    EXPECT_TRUE(leaf.activeInHierarchy());
    root.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_FALSE(middle.AddChild("Late").activeInHierarchy());
    root.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    other.SetActive(false);
    leaf.SetParent(&other);
    EXPECT_FALSE(leaf.activeInHierarchy());
    leaf.SetParent(&middle);
    EXPECT_TRUE(leaf.activeInHierarchy());
    middle.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(root.activeInHierarchy());
}

TEST_F(Fixture, TagChangesAreToldToTheObjectsComponentsAndCounted) {
    auto& object = app.persistentScene().CreateRoot("Tagged");
    auto& watcher = object.AddComponent<TagWatcher>();
    object.AddComponent<TagWatcher>().SetEnabled(false);  // told as well
    const std::uint64_t start = app.tagChanges();
    object.SetTag("C");
    object.SetTag("C");  // no change
    object.SetTag("Untagged");
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"C", "Untagged"}));
    EXPECT_EQ(object.GetComponents<TagWatcher>().back()->seen.size(), 2u);
    EXPECT_EQ(app.tagChanges(), start + 2);
}

TEST_F(Fixture, GetComponentFollowsComponentsAddedAndRemoved) {
    auto& object = app.persistentScene().CreateRoot("Object");
    // More types asked than the object keeps at hand, several times over.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(object.GetComponent<Sleeper>(), nullptr);
        EXPECT_EQ(object.GetComponent<TagWatcher>(), nullptr);
        EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
        EXPECT_EQ(object.GetComponent<FrameCounter>(), nullptr);
        EXPECT_EQ(object.GetComponent<Stepper>(), nullptr);
    }
    auto& watcher = object.AddComponent<TagWatcher>();
    EXPECT_EQ(object.GetComponent<TagWatcher>(), &watcher);
    EXPECT_EQ(object.GetComponent<Component>(), &watcher);
    auto& sleeper = object.AddComponent<Sleeper>();
    EXPECT_EQ(object.GetComponent<Sleeper>(), &sleeper);
    EXPECT_EQ(object.GetComponent<Component>(), &watcher);
    app.Destroy(&watcher);
    Frames(1);
    EXPECT_EQ(object.GetComponent<TagWatcher>(), nullptr);
    EXPECT_EQ(object.GetComponent<Component>(), &sleeper);
}

TEST(Random, RangesAreHalfOpenForIntegersAndClosedForFloatsAndSeedsRepeat) {
    engine::Random a(7), b(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.Range(0, 15);
        EXPECT_EQ(v, b.Range(0, 15)) << "same seed, same sequence";
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 15);
        sawLow |= v == 0;
        sawHigh |= v == 14;
        const float f = a.Range(-1.0f, 1.0f);
        b.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(a.Range(3, 3), 3) << "an empty range gives its start";
    const float v = a.Value();
    EXPECT_TRUE(v >= 0.0f && v <= 1.0f);
}

namespace {

// A hook that fails as a date past the calendar's end would make it fail.
class FailingHooks : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    void OnApplicationPause(bool paused) override {
        journal->push_back(paused ? "pause" : "resume");
        throw std::out_of_range("no day after 9999-12-31");
    }
    void OnApplicationQuit() override {
        journal->push_back("quit");
        throw std::out_of_range("no day after 9999-12-31");
    }
};

// Notes that its hooks still ran after the failing one.
class LaterHooks : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    void OnApplicationPause(bool) override { journal->push_back("later pause"); }
    void OnApplicationQuit() override { journal->push_back("later quit"); }
};

}  // namespace

TEST(AppLifeCycle, AHookThatFailsIsReportedAndTheSaveIsWrittenAllTheSame) {
    StoreTestDir dir;
    std::vector<std::string> journal;
    std::vector<std::string> warnings;
    {
        App::Config config;
        config.store = std::make_unique<engine::Store>();
        App app(std::move(config));
        app.log().AddListener([&](engine::Log::Level level, const std::string& text) {
            if (level == engine::Log::Level::Warning) warnings.push_back(text);
        });
        app.store().Open(dir.File());
        app.RegisterScene("Main", [&](engine::Scene& scene) {
            GameObject& root = scene.CreateRoot("Root");
            root.AddComponent<FailingHooks>().journal = &journal;
            root.AddComponent<LaterHooks>().journal = &journal;
        });
        app.LoadScene("Main");
        app.Frame(kFrame);

        app.store().SetInt("days", 6);
        EXPECT_NO_THROW(app.Pause(true));
        EXPECT_EQ(app.store().writes(), 1);
        EXPECT_FALSE(app.store().dirty());
        EXPECT_NO_THROW(app.Pause(false));

        app.store().SetInt("days", 7);
        EXPECT_NO_THROW(app.Quit());
        EXPECT_EQ(app.store().writes(), 2);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "later pause", "resume", "later pause",
                                                 "quit", "later quit"}));
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("OnApplicationPause of Root failed"), std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[2].find("OnApplicationQuit of Root failed"), std::string::npos)
        << warnings[2];
    engine::Store reloaded;
    reloaded.Open(dir.File());
    EXPECT_EQ(reloaded.GetInt("days"), 7);
}

namespace {

// Classes for the kept answers of ComponentCast: an interface ahead of Component in the bases
// (so that the cast moves the pointer), a class derived again, an interface held privately,
// and one unrelated.
struct Listens {
    virtual ~Listens() = default;
    int heard = 0;
};
class Speaker : public Listens, public Component {};
class LoudSpeaker final : public Speaker {};
class Quiet : public Component, private Listens {};
class Bystander : public Component {};

}  // namespace

TEST(ComponentCast, AgreesWithDynamicCastForEveryClassAskedAgainAndAgain) {
    Speaker speaker;
    LoudSpeaker loud;
    Quiet quiet;
    Bystander bystander;
    const std::vector<Component*> all{&speaker, &loud, &quiet, &bystander};
    for (int round = 0; round < 3; ++round) {  // the first round works answers out, then kept
        for (Component* c : all) {
            SCOPED_TRACE(typeid(*c).name());
            EXPECT_EQ(engine::ComponentCast<Speaker>(c), dynamic_cast<Speaker*>(c));
            EXPECT_EQ(engine::ComponentCast<LoudSpeaker>(c), dynamic_cast<LoudSpeaker*>(c));
            EXPECT_EQ(engine::ComponentCast<Listens>(c), dynamic_cast<Listens*>(c));
            EXPECT_EQ(engine::ComponentCast<const Bystander>(static_cast<const Component*>(c)),
                      dynamic_cast<const Bystander*>(c));
            EXPECT_EQ(engine::ComponentCast<Component>(c), c);
        }
    }
    // The pointers land on the objects themselves, not only on "something".
    EXPECT_EQ(engine::ComponentCast<Listens>(static_cast<Component*>(&loud)),
              static_cast<Listens*>(&loud));
    EXPECT_EQ(engine::ComponentCast<Speaker>(static_cast<Component*>(&loud)), &loud);
    EXPECT_EQ(engine::ComponentCast<Listens>(static_cast<Component*>(&quiet)), nullptr);
    EXPECT_EQ(engine::ComponentCast<Speaker>(static_cast<Component*>(nullptr)), nullptr);
}
