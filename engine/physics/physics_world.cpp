#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/app.h"
#include "engine/core/component_cast.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {

constexpr float kRadians = kRadiansPerDegree;
// Float frame times that add up to a whole step should make that step.
constexpr double kStepSlack = 1e-7;

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Whether a side of a contact may still hear of it.
bool Present(const Collider2D& collider) {
    const GameObject& object = collider.gameObject();
    return collider.isActiveAndEnabled() && !object.destroyPending();
}

}  // namespace

// A contact found during a step, kept weakly until it is delivered after the step.
struct PhysicsWorld::Contact {
    std::weak_ptr<Component> a;
    std::weak_ptr<Component> b;
    bool trigger;
    Vec2 point;
};

// Box2D calls this inside its step, where the world must not change: it only writes down.
class PhysicsWorld::Listener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const b2Vec2 p = contact->GetManifold()->pointCount > 0
                             ? manifold.points[0]
                             : 0.5f * (contact->GetFixtureA()->GetAABB(0).GetCenter() +
                                       contact->GetFixtureB()->GetAABB(0).GetCenter());
        found.push_back({a->weak_from_this(),
                         b->weak_from_this(),
                         contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(),
                         {p.x, p.y}});
    }
    std::vector<Contact> found;
};

PhysicsWorld::PhysicsWorld(App& app)
    : app_(app),
      listener_(std::make_unique<Listener>()),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactListener(listener_.get());
    app.AddSystem(Phase::Physics, [this] { Advance(app_.time().deltaTime); });
}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity({gravity.x, gravity.y});
}

PhysicsWorld::Body* PhysicsWorld::CreateBody(GameObject& object, Rigidbody2D* rigidbody) {
    const WorldPose pose = WorldPoseOf(object);
    b2BodyDef def;
    def.position = {pose.position.x, pose.position.y};
    def.angle = pose.rotation * kRadians;
    auto link = std::make_unique<Body>();
    link->object = &object;
    link->rigidbody = rigidbody;
    link->synced = pose;
    link->previous = pose;
    def.userData.pointer = reinterpret_cast<uintptr_t>(link.get());
    link->body = world_->CreateBody(&def);
    bodies_.push_back(std::move(link));
    return bodies_.back().get();
}

void PhysicsWorld::DestroyBody(Body* body) {
    if (auto* drawn = app_.FindService<DrawnPoses>()) drawn->Remove(*body->object);
    world_->DestroyBody(body->body);
    std::erase_if(bodies_, [&](const std::unique_ptr<Body>& b) { return b.get() == body; });
}

void PhysicsWorld::Advance(float dt) {
    // Bodies move on their own: a world with any keeps the frames coming.
    if (!bodies_.empty()) app_.KeepFrames();
    accumulator_ += dt;
    int steps = 0;
    while (accumulator_ + kStepSlack >= fixedStep_) {
        if (steps == maxSteps_) {
            accumulator_ = 0.0;
            break;
        }
        Step();
        accumulator_ -= fixedStep_;
        ++steps;
    }
    Interpolate();
}

void PhysicsWorld::Interpolate() {
    auto& drawn = app_.Service<DrawnPoses>();
    drawn.Clear();
    const float t = std::clamp(static_cast<float>(accumulator_ / fixedStep_), 0.0f, 1.0f);
    for (const auto& link : bodies_) {
        const b2Body& body = *link->body;
        if (body.GetType() != b2_dynamicBody || !body.IsEnabled() || !link->rigidbody) continue;
        const WorldPose now = WorldPoseOf(*link->object);
        // Put somewhere by the game since the last step: drawn where it was put, no sweep.
        if (!(now == link->synced)) {
            link->previous = now;
            continue;
        }
        const WorldPose& from = link->previous;
        float turn = std::remainder(now.rotation - from.rotation, 360.0f);
        const WorldPose between{from.position + (now.position - from.position) * t,
                                from.rotation + turn * t};
        drawn.Set(*link->object, now, between);
    }
}

void PhysicsWorld::Step() {
    struct Frozen {
        Body* body;
        b2Vec2 position;
    };
    std::vector<Frozen> frozen;
    for (const auto& link : bodies_) {
        b2Body& body = *link->body;
        if (!body.IsEnabled()) continue;
        const WorldPose pose = WorldPoseOf(*link->object);
        link->previous = pose;
        if (!(pose == link->synced)) {
            body.SetTransform({pose.position.x, pose.position.y}, pose.rotation * kRadians);
            body.SetAwake(true);
            link->synced = pose;
        }
        const Rigidbody2D* rb = link->rigidbody;
        if (rb && (rb->constraints().freezePositionX || rb->constraints().freezePositionY))
            frozen.push_back({link.get(), body.GetPosition()});
    }

    world_->Step(fixedStep_, 8, 3);
    ++steps_;

    for (const Frozen& f : frozen) {
        b2Body& body = *f.body->body;
        const Constraints2D& c = f.body->rigidbody->constraints();
        b2Vec2 p = body.GetPosition();
        b2Vec2 v = body.GetLinearVelocity();
        if (c.freezePositionX) {
            p.x = f.position.x;
            v.x = 0.0f;
        }
        if (c.freezePositionY) {
            p.y = f.position.y;
            v.y = 0.0f;
        }
        body.SetTransform(p, body.GetAngle());
        body.SetLinearVelocity(v);
    }
    for (const auto& link : bodies_) {
        const b2Body& body = *link->body;
        if (body.GetType() == b2_staticBody || !body.IsEnabled()) continue;
        const b2Vec2 p = body.GetPosition();
        SetWorldPose(*link->object, {{p.x, p.y}, body.GetAngle() / kRadians});
        link->synced = WorldPoseOf(*link->object);
    }

    std::vector<Contact> contacts = std::move(listener_->found);
    listener_->found.clear();
    Deliver(contacts);
}

void PhysicsWorld::Deliver(std::vector<Contact>& contacts) {
    auto tell = [&](Collider2D& self, Collider2D& other, const Contact& contact) {
        if (!Present(self) || !Present(other)) return;
        GameObject* targets[2] = {&self.gameObject(), nullptr};
        if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0])
            targets[1] = &rb->gameObject();
        Collision2D collision{&other, &self, other.attachedRigidbody(), &other.gameObject(),
                              contact.point};
        for (GameObject* target : targets) {
            if (!target) continue;
            const auto components = target->components();  // a handler may add or remove some
            for (const auto& c : components) {
                if (!c->isActiveAndEnabled() || !Present(self) || !Present(other)) continue;
                try {
                    if (contact.trigger) {
                        if (auto* h = ComponentCast<TriggerHandler>(c.get()))
                            h->OnTriggerEnter2D(other);
                    } else if (auto* h = ComponentCast<CollisionHandler>(c.get())) {
                        h->OnCollisionEnter2D(collision);
                    }
                } catch (const std::exception& e) {
                    app_.log().Warning(
                        std::string(contact.trigger ? "OnTriggerEnter2D" : "OnCollisionEnter2D") +
                        " of " + target->name() + " failed: " + e.what());
                }
            }
        }
    };
    for (const Contact& contact : contacts) {
        const auto a = contact.a.lock();
        const auto b = contact.b.lock();
        if (!a || !b) continue;
        auto& ca = static_cast<Collider2D&>(*a);
        auto& cb = static_cast<Collider2D&>(*b);
        tell(ca, cb, contact);
        tell(cb, ca, contact);
    }
}

}  // namespace engine
