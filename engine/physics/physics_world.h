#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/world/world_transform.h"

class b2Body;
class b2World;

namespace engine {

class App;
class GameObject;
class Rigidbody2D;

// The app's 2D physics (app.Service<PhysicsWorld>()), Box2D underneath; world units are
// metres. In Phase::Physics it runs fixed steps, as many as the game time since the last
// ones allows (at most maxStepsPerFrame; a longer stall is dropped, not caught up). Around each
// step it moves bodies to where the game put their objects, writes dynamic bodies back to
// their objects, and then delivers the contacts the step found. Frames that fall between steps
// draw each dynamic body between the pose before the latest step and the pose after it, as far
// as the time left over reaches into the next step (DrawnPoses), so that it moves smoothly.
class PhysicsWorld {
public:
    explicit PhysicsWorld(App& app);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);
    float fixedStep() const { return fixedStep_; }
    void SetFixedStep(float seconds) { fixedStep_ = seconds; }
    int maxStepsPerFrame() const { return maxSteps_; }
    void SetMaxStepsPerFrame(int steps) { maxSteps_ = steps; }
    std::uint64_t stepCount() const { return steps_; }

    // The frame's physics: the fixed steps that dt seconds make due.
    void Advance(float dt);

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    struct Contact;
    class Listener;
    // A Box2D body and the object it follows.
    struct Body {
        b2Body* body = nullptr;
        GameObject* object = nullptr;
        Rigidbody2D* rigidbody = nullptr;  // nullptr: the static body of a lone collider
        WorldPose synced;                  // the object's pose when body and object last agreed
        WorldPose previous;                // where the latest step started from
    };

    Body* CreateBody(GameObject& object, Rigidbody2D* rigidbody);
    void DestroyBody(Body* body);
    b2World& world() { return *world_; }
    void Step();
    // The poses this frame draws the dynamic bodies at.
    void Interpolate();
    void Deliver(std::vector<Contact>& contacts);

    App& app_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<Body>> bodies_;
    double accumulator_ = 0.0;
    float fixedStep_ = 0.02f;
    int maxSteps_ = 5;
    std::uint64_t steps_ = 0;
};

}  // namespace engine
