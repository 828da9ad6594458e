#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"

namespace engine {

namespace {

constexpr float kRadians = kRadiansPerDegree;

b2BodyType ToBox2D(BodyType2D type) {
    switch (type) {
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
        case BodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

b2Body* Rigidbody2D::Body() {
    if (body_) return body_->body;
    body_ = app().Service<PhysicsWorld>().CreateBody(gameObject(), this);
    b2Body& body = *body_->body;
    body.SetType(ToBox2D(type_));
    body.SetGravityScale(gravityScale_);
    body.SetFixedRotation(constraints_.freezeRotation);
    body.SetLinearVelocity({pendingVelocity_.x, pendingVelocity_.y});
    body.SetAngularVelocity(pendingAngular_ * kRadians);
    body.SetEnabled(isActiveAndEnabled());
    ApplyMass();
    return &body;
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    type_ = type;
    if (body_) {
        body_->body->SetType(ToBox2D(type));
        ApplyMass();
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    if (body_) ApplyMass();
}

void Rigidbody2D::SetConstraints(Constraints2D constraints) {
    constraints_ = constraints;
    if (constraints.freezeRotation) SetAngularVelocity(0.0f);
    if (body_) body_->body->SetFixedRotation(constraints.freezeRotation);
}

void Rigidbody2D::ApplyMass() {
    b2Body& body = *body_->body;
    if (body.GetType() != b2_dynamicBody) return;
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    // The shapes give the spread of the mass (centre, inertia); the scene gives its amount.
    data.I = data.mass > 0.0f ? data.I * mass_ / data.mass : 0.0f;
    data.mass = mass_;
    body.SetMassData(&data);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    const b2Vec2 v = body_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    pendingVelocity_ = velocity;
    if (body_) body_->body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->body->GetAngularVelocity() / kRadians : pendingAngular_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body of fixed rotation that was given a spin.
    if (constraints_.freezeRotation) degreesPerSecond = 0.0f;
    pendingAngular_ = degreesPerSecond;
    if (body_) body_->body->SetAngularVelocity(degreesPerSecond * kRadians);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* body = Body();
    if (mode == ForceMode2D::Impulse) {
        body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        body->ApplyForceToCenter({force.x, force.y}, true);
    }
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return WorldPoseOf(gameObject()).position;
    const b2Vec2 p = body_->body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->body->GetAngle() / kRadians : WorldPoseOf(gameObject()).rotation;
}

void Rigidbody2D::OnEnable() {
    Body()->SetEnabled(true);
    ReattachColliders();
}

void Rigidbody2D::OnDisable() {
    if (body_) body_->body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    dying_ = true;
    if (!body_) return;
    const std::vector<Collider2D*> colliders = attached_;
    for (Collider2D* c : colliders) c->Orphan();
    attached_.clear();
    app().Service<PhysicsWorld>().DestroyBody(body_);
    body_ = nullptr;
    // Left behind on an object that lives on, the colliders become static ones.
    if (!gameObject().destroyPending())
        for (Collider2D* c : colliders)
            if (c->isActiveAndEnabled()) c->Attach();
}

void Rigidbody2D::ReattachColliders() {
    for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>(true)) {
        if (!c->isActiveAndEnabled() || c->attachedTo_ == this) continue;
        if (Collider2D::OwningBody(c->gameObject()) != this) continue;
        c->Detach();
        c->Attach();
    }
}

}  // namespace engine
