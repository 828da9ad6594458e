#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/world_transform.h"

using engine::App;
using engine::BodyType2D;
using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Collision2D;
using engine::ForceMode2D;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::Rigidbody2D;
using engine::Vec2;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes every contact down as "Self<-Other", and lets a test act inside the callback.
class Listener : public engine::Component,
                 public engine::TriggerHandler,
                 public engine::CollisionHandler {
public:
    explicit Listener(std::vector<std::string>& journal) : journal_(journal) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        journal_.push_back("trigger " + gameObject().name() + "<-" + other.gameObject().name());
        if (onContact) onContact(other, nullptr);
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        journal_.push_back("hit " + gameObject().name() + "<-" + c.gameObject->name());
        last = c;
        if (onContact) onContact(*c.collider, &c);
    }
    std::function<void(Collider2D&, const Collision2D*)> onContact;
    Collision2D last;

private:
    std::vector<std::string>& journal_;
};

struct PhysicsFixture : ::testing::Test {
    std::vector<std::string> journal;
    App app{App::Config{}};

    PhysicsFixture() {
        app.RegisterScene("Test", [](engine::Scene&) {});
        app.LoadSceneNow("Test");
    }
    GameObject& Ball(const std::string& name, Vec2 at, float radius = 0.5f) {
        return app.Instantiate(
            [&](GameObject& o) {
                o.transform().position = at;
                o.AddComponent<Rigidbody2D>();
                o.AddComponent<CircleCollider2D>().SetRadius(radius);
                o.AddComponent<Listener>(journal);
            },
            nullptr, name);
    }
    GameObject& Box(const std::string& name, Vec2 at, Vec2 size, bool trigger = false) {
        return app.Instantiate(
            [&](GameObject& o) {
                o.transform().position = at;
                auto& box = o.AddComponent<BoxCollider2D>();
                box.SetSize(size);
                box.SetTrigger(trigger);
                o.AddComponent<Listener>(journal);
            },
            nullptr, name);
    }
    void Seconds(float seconds, float dt = kFrame) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) app.Frame(dt);
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
};

}  // namespace

TEST_F(PhysicsFixture, ABallFallsOntoASolidBoxIsReportedOnceToBothAndComesToRest) {
    Box("Ground", {0.0f, 0.0f}, {4.0f, 1.0f});
    GameObject& ball = Ball("Ball", {0.0f, 4.0f});
    Seconds(3.0f);

    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(Count("hit Ball<-Ground"), 1);
    EXPECT_EQ(Count("hit Ground<-Ball"), 1);
    EXPECT_NEAR(ball.transform().position.y, 1.0f, 0.02f);  // the top of the box plus the radius
    EXPECT_NEAR(ball.GetComponent<Rigidbody2D>()->velocity().y, 0.0f, 0.05f);
    const Collision2D& seenByGround = app.Find("Ground")->GetComponent<Listener>()->last;
    EXPECT_EQ(seenByGround.rigidbody, ball.GetComponent<Rigidbody2D>());
    EXPECT_EQ(seenByGround.otherCollider, app.Find("Ground")->GetComponent<Collider2D>());
    EXPECT_NEAR(seenByGround.point.y, 0.5f, 0.05f);
    EXPECT_EQ(ball.GetComponent<Listener>()->last.rigidbody, nullptr);  // the ground is static
}

TEST_F(PhysicsFixture, ATriggerReportsOncePerEntryAndPushesNothing) {
    Box("Zone", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
    GameObject& ball = Ball("Ball", {-3.0f, 0.0f}, 0.25f);
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetGravityScale(0.0f);
    rb.SetVelocity({6.0f, 0.0f});
    Seconds(1.0f);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(Count("trigger Ball<-Zone"), 1);
    EXPECT_EQ(Count("trigger Zone<-Ball"), 1);
    EXPECT_NEAR(rb.velocity().x, 6.0f, 1e-4f);

    rb.SetVelocity({-6.0f, 0.0f});  // back through it: a second entry
    Seconds(1.0f);
    EXPECT_EQ(Count("trigger Ball<-Zone"), 2);
    EXPECT_EQ(Count("trigger Zone<-Ball"), 2);
}

TEST_F(PhysicsFixture, AForceActsDuringTheNextStepAndAnImpulseAtOnce) {
    GameObject& ball = Ball("Ball", {0.0f, 0.0f});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetGravityScale(0.0f);
    rb.SetMass(2.0f);
    const float step = app.Service<PhysicsWorld>().fixedStep();
    app.Frame(step);

    rb.AddForce({10.0f, 0.0f});
    EXPECT_EQ(rb.velocity().x, 0.0f);
    app.Frame(step);
    EXPECT_NEAR(rb.velocity().x, 10.0f / 2.0f * step, 1e-5f);
    app.Frame(step);  // the force was for one step only
    EXPECT_NEAR(rb.velocity().x, 10.0f / 2.0f * step, 1e-5f);

    rb.AddForce({0.0f, 1.0f}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb.velocity().y, 0.5f, 1e-5f);
}

TEST_F(PhysicsFixture, StepsAreFixedWhateverTheFrameRateAndCappedAfterAStall) {
    struct Run {
        std::uint64_t steps;
        float y;
    };
    auto fall = [](float dt) {
        App app{App::Config{}};
        app.RegisterScene("Test", [](engine::Scene&) {});
        app.LoadSceneNow("Test");
        GameObject& ball = app.activeScene()->CreateRoot("Ball");
        ball.AddComponent<Rigidbody2D>();
        const int frames = static_cast<int>(std::lround(1.0f / dt));
        for (int i = 0; i < frames; ++i) app.Frame(dt);
        return Run{app.Service<PhysicsWorld>().stepCount(), ball.transform().position.y};
    };
    const Run reference = fall(1.0f / 60.0f);
    EXPECT_EQ(reference.steps, 50u);
    EXPECT_NEAR(reference.y, -0.5f * 9.81f, 0.15f);
    for (float dt : {1.0f / 30.0f, 1.0f / 144.0f, 0.02f}) {
        const Run run = fall(dt);
        EXPECT_EQ(run.steps, reference.steps) << dt;
        EXPECT_EQ(run.y, reference.y) << dt;
    }

    auto& world = app.Service<PhysicsWorld>();
    const auto before = world.stepCount();
    app.Frame(3.0f);
    EXPECT_EQ(world.stepCount() - before, static_cast<std::uint64_t>(world.maxStepsPerFrame()));
}

TEST_F(PhysicsFixture, DestroyingInsideACallbackIsSafe) {
    enum class Gone { Collider, Body, Object, Deactivated };
    struct Case {
        Gone gone;
        const char* name;
    };
    for (const Case c : {Case{Gone::Collider, "collider"}, Case{Gone::Body, "body"},
                         Case{Gone::Object, "object"}, Case{Gone::Deactivated, "deactivated"}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject& kimon = Box("Kimon", {0.0f, 0.0f}, {4.0f, 1.0f});
        GameObject& ball = Ball("Ball", {-1.0f, 3.0f});
        GameObject& twin = Ball("Twin", {1.0f, 3.0f});  // lands in the same step
        const engine::Ref<GameObject> refs[] = {&kimon, &ball, &twin};
        kimon.GetComponent<Listener>()->onContact = [&](Collider2D& other, const Collision2D* hit) {
            ASSERT_NE(hit, nullptr);
            switch (c.gone) {
                case Gone::Collider:
                    app.Destroy(&other);
                    hit->rigidbody->AddForce({0.0f, 200.0f});
                    break;
                case Gone::Body:
                    app.Destroy(hit->rigidbody);
                    break;
                case Gone::Object:
                    app.Destroy(hit->gameObject);
                    break;
                case Gone::Deactivated:
                    // At once, while the twin's contact still waits in the same delivery.
                    ball.SetActive(false);
                    twin.SetActive(false);
                    break;
            }
        };
        Seconds(2.0f);

        switch (c.gone) {
            case Gone::Collider:
                EXPECT_EQ(Count("hit Kimon<-Ball"), 1);
                EXPECT_EQ(Count("hit Kimon<-Twin"), 1);
                EXPECT_LT(ball.transform().position.y, -1.0f);  // pushed up, then through the box
                break;
            case Gone::Body:
                // Left a static collider where it touched.
                EXPECT_NEAR(ball.transform().position.y, 1.0f, 0.05f);
                EXPECT_EQ(ball.GetComponent<Rigidbody2D>(), nullptr);
                break;
            case Gone::Object:
                EXPECT_EQ(app.Find("Ball"), nullptr);
                EXPECT_EQ(app.Find("Twin"), nullptr);
                break;
            case Gone::Deactivated:
                // The first contact told, the twin's dropped.
                EXPECT_EQ(Count("hit Kimon<-Ball") + Count("hit Kimon<-Twin"), 1);
                EXPECT_FALSE(ball.activeSelf());
                break;
        }
        for (const auto& ref : refs) app.Destroy(ref.TryGet());
        app.Frame(kFrame);
    }
}

TEST_F(PhysicsFixture, TheGameMovingAnObjectCarriesItsBodyAndLateBodiesTakeTheirColliders) {
    GameObject& ball = Ball("Ball", {0.0f, 0.0f});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetGravityScale(0.0f);
    app.Frame(0.02f);
    ball.transform().position = {3.0f, 4.0f};
    app.Frame(0.02f);
    EXPECT_NEAR(rb.position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(rb.position().y, 4.0f, 1e-5f);

    // A lone collider the game moves, as a drifting flower, meets what floats in its way.
    GameObject& flower = Box("Flower", {6.0f, 4.0f}, {0.5f, 0.5f}, true);
    for (int i = 0; i < 60; ++i) {
        flower.transform().position.x -= 0.1f;
        app.Frame(kFrame);
    }
    EXPECT_EQ(Count("trigger Ball<-Flower"), 1);
    EXPECT_EQ(Count("trigger Flower<-Ball"), 1);

    // A collider that came first is static; a body added later makes it fall.
    Box("Ground", {0.0f, -5.0f}, {10.0f, 1.0f});
    GameObject& crate = Box("Crate", {0.0f, 0.0f}, {1.0f, 1.0f});
    app.Frame(0.02f);
    EXPECT_EQ(crate.transform().position.y, 0.0f);
    crate.AddComponent<Rigidbody2D>().SetBodyType(BodyType2D::Dynamic);
    Seconds(2.0f);
    EXPECT_NEAR(crate.transform().position.y, -4.0f, 0.05f);
    EXPECT_EQ(Count("hit Crate<-Ground"), 1);
}

TEST_F(PhysicsFixture, ConstraintsHoldWhatTheyFreeze) {
    GameObject& ball = Ball("Ball", {0.0f, 0.0f});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetConstraints({true, false, true});
    rb.SetVelocity({3.0f, 0.0f});
    rb.SetAngularVelocity(90.0f);
    Seconds(0.5f);
    EXPECT_EQ(ball.transform().position.x, 0.0f);
    EXPECT_LT(ball.transform().position.y, -1.0f);
    EXPECT_EQ(ball.transform().rotation, 0.0f);

    rb.SetConstraints({});
    rb.SetVelocity({3.0f, 0.0f});
    rb.SetAngularVelocity(90.0f);
    Seconds(0.5f);
    EXPECT_NEAR(ball.transform().position.x, 1.5f, 0.1f);
    EXPECT_NEAR(ball.transform().rotation, 45.0f, 3.0f);
}

// Frames of 1/60 s against steps of 0.02 s: every sixth frame has no step, and a body drawn
// where the steps leave it would stand still there. It is drawn between the pose before the
// latest step and the pose after it instead, moving on in every frame, while the object itself
// (what the game reads) stays where the step put it; a body the game puts somewhere is drawn
// there at once.
TEST_F(PhysicsFixture, BodiesAreDrawnBetweenTheirLastTwoStepsSoEveryFrameMovesThem) {
    auto& world = app.Service<PhysicsWorld>();
    auto& drawn = app.Service<engine::DrawnPoses>();
    GameObject& ball = app.activeScene()->CreateRoot("Ball");
    ball.AddComponent<Rigidbody2D>();
    GameObject& wing = ball.AddChild("Wing");
    wing.transform().position = {0.5f, 0.0f};
    app.Frame(kFrame);

    float before = ball.transform().position.y;  // the pose the latest step started from
    float after = before;
    float lastDrawn = drawn.LocalToWorld(ball).origin().y;
    int framesWithoutStep = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const auto steps = world.stepCount();
        app.Frame(kFrame);
        if (world.stepCount() == steps) {
            ++framesWithoutStep;
        } else {
            ASSERT_EQ(world.stepCount(), steps + 1);
            before = after;
            after = ball.transform().position.y;
        }
        const Vec2 at = drawn.LocalToWorld(ball).origin();
        SCOPED_TRACE(frame);
        EXPECT_LE(at.y, before + 1e-5f);
        EXPECT_GE(at.y, after - 1e-5f);
        EXPECT_EQ(at.x, 0.0f);
        // Falling, it is drawn lower in every frame, also in those without a step.
        if (frame > 2) {
            EXPECT_LT(at.y, lastDrawn);
        }
        lastDrawn = at.y;
        // What hangs under the body is drawn with it.
        const Vec2 child = drawn.LocalToWorld(wing).origin();
        EXPECT_NEAR(child.x, 0.5f, 1e-5f);
        EXPECT_NEAR(child.y, at.y, 1e-5f);
    }
    EXPECT_GE(framesWithoutStep, 9);

    // Put somewhere by the game: drawn there in that very frame, not swept across.
    ball.transform().position = {3.0f, 7.0f};
    const auto steps = world.stepCount();
    while (world.stepCount() == steps) {
        app.Frame(kFrame);
        if (world.stepCount() == steps) {
            const Vec2 at = drawn.LocalToWorld(ball).origin();
            EXPECT_EQ(at.x, 3.0f);
            EXPECT_EQ(at.y, 7.0f);
        }
    }
    const Vec2 at = drawn.LocalToWorld(ball).origin();
    EXPECT_NEAR(at.x, 3.0f, 1e-5f);
    // The first step from there: drawn between the place it was put and that step's pose.
    EXPECT_LE(at.y, 7.0f);
    EXPECT_GE(at.y, ball.transform().position.y - 1e-5f);
}
