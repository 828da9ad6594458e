#include "engine/physics/collider2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {

constexpr float kRadians = kRadiansPerDegree;

}  // namespace

Rigidbody2D* Collider2D::OwningBody(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->isActiveAndEnabled() && !rb->dying_) return rb;
    return nullptr;
}

void Collider2D::SetTrigger(bool trigger) {
    trigger_ = trigger;
    if (fixture_) fixture_->SetSensor(trigger);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Rebuild();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    if (fixture_) fixture_->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    if (fixture_) fixture_->SetRestitution(bounciness);
}

void Collider2D::Rebuild() {
    if (!fixture_) return;
    Detach();
    Attach();
}

void Collider2D::OnEnable() {
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
}

void Collider2D::Attach() {
    if (fixture_) return;
    GameObject& object = gameObject();
    Rigidbody2D* rb = OwningBody(object);
    b2Body* body = nullptr;
    const GameObject* bodyObject = &object;
    if (rb) {
        body = rb->Body();
        bodyObject = &rb->gameObject();
    } else {
        ownBody_ = app().Service<PhysicsWorld>().CreateBody(object, nullptr);
        ownBody_->body->SetType(b2_staticBody);
        body = ownBody_->body;
    }
    const WorldPose pose = WorldPoseOf(*bodyObject);
    const Affine2 toBody =
        Affine2::Pose(pose.position, pose.rotation).Inverse() * LocalToWorld(object);
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = CreateFixture(*body, def, toBody);
    if (rb) {
        attachedTo_ = rb;
        rb->attached_.push_back(this);
        rb->ApplyMass();
    }
}

void Collider2D::Detach() {
    if (ownBody_) {
        // Its fixture goes with the body.
        app().Service<PhysicsWorld>().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    } else if (fixture_ && attachedTo_) {
        attachedTo_->Body()->DestroyFixture(fixture_);
        std::erase(attachedTo_->attached_, this);
        attachedTo_->ApplyMass();
    }
    fixture_ = nullptr;
    attachedTo_ = nullptr;
}

void Collider2D::Orphan() {
    fixture_ = nullptr;
    attachedTo_ = nullptr;
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def,
                                           const Affine2& toBody) const {
    b2CircleShape shape;
    const Vec2 centre = toBody.Apply(offset());
    shape.m_p = {centre.x, centre.y};
    const float scale = std::max(toBody.ApplyVector({1.0f, 0.0f}).Length(),
                                 toBody.ApplyVector({0.0f, 1.0f}).Length());
    shape.m_radius = std::max(radius_ * scale, b2_linearSlop);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Rebuild();
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def,
                                        const Affine2& toBody) const {
    b2PolygonShape shape;
    const Vec2 centre = toBody.Apply(offset());
    const float hx = size_.x / 2.0f * toBody.ApplyVector({1.0f, 0.0f}).Length();
    const float hy = size_.y / 2.0f * toBody.ApplyVector({0.0f, 1.0f}).Length();
    shape.SetAsBox(std::max(hx, b2_linearSlop), std::max(hy, b2_linearSlop), {centre.x, centre.y},
                   toBody.rotation() * kRadians);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace engine
