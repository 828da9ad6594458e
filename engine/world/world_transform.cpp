#include "engine/world/world_transform.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

namespace {

constexpr float kDegrees = kRadiansPerDegree;

}  // namespace

Affine2 Affine2::Of(const Transform& t) {
    const float r = t.rotation * kDegrees;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs * t.scale.x, sn * t.scale.x, -sn * t.scale.y,
            cs * t.scale.y, t.position.x,   t.position.y};
}

Affine2 Affine2::Pose(Vec2 position, float degrees) {
    return Of(Transform{position, {1.0f, 1.0f}, degrees});
}

float Affine2::rotation() const {
    return std::atan2(b, a) / kDegrees;
}

Affine2 Affine2::Inverse() const {
    const float det = determinant();
    if (det == 0.0f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 operator*(const Affine2& o, const Affine2& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

Affine2 LocalToWorld(const GameObject& object) {
    Affine2 m = Affine2::Of(object.transform());
    for (const GameObject* p = object.parent(); p; p = p->parent())
        m = Affine2::Of(p->transform()) * m;
    return m;
}

WorldPose WorldPoseOf(const GameObject& object) {
    const Affine2 m = LocalToWorld(object);
    return {m.origin(), m.rotation()};
}

void SetWorldPose(GameObject& object, const WorldPose& pose) {
    Transform& t = object.transform();
    if (!object.parent()) {
        t.position = pose.position;
        t.rotation = pose.rotation;
        return;
    }
    const Affine2 parent = LocalToWorld(*object.parent());
    t.position = parent.Inverse().Apply(pose.position);
    t.rotation = pose.rotation - parent.rotation();
}

void DrawnPoses::Set(const GameObject& object, const WorldPose& now, const WorldPose& drawn) {
    if (now == drawn) {
        moves_.erase(&object);
        return;
    }
    moves_[&object] = Affine2::Pose(drawn.position, drawn.rotation) *
                      Affine2::Pose(now.position, now.rotation).Inverse();
}

Affine2 DrawnPoses::LocalToWorld(const GameObject& object) const {
    const Affine2 m = engine::LocalToWorld(object);
    if (moves_.empty()) return m;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto found = moves_.find(o); found != moves_.end()) return found->second * m;
    return m;
}

}  // namespace engine
