#pragma once

#include <unordered_map>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty (y up, angles counter-clockwise).
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // Scale, then rotate, then move: how a Transform places a child in its parent.
    static Affine2 Of(const Transform& transform);
    static Affine2 Pose(Vec2 position, float degrees);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Vec2 origin() const { return {tx, ty}; }
    float determinant() const { return a * d - b * c; }
    // Degrees the x axis is turned by.
    float rotation() const;
    Affine2 Inverse() const;
    friend Affine2 operator*(const Affine2& outer, const Affine2& inner);
};

// Local to world, composed through every parent.
Affine2 LocalToWorld(const GameObject& object);

// An object's place in the world as a body sees it: origin and turn, no scale.
struct WorldPose {
    Vec2 position;
    float rotation = 0.0f;  // degrees, counter-clockwise
    friend bool operator==(const WorldPose&, const WorldPose&) = default;
};
WorldPose WorldPoseOf(const GameObject& object);
// Moves the object so that its world pose becomes the given one, whatever its parents.
void SetWorldPose(GameObject& object, const WorldPose& pose);

// Where this frame draws the objects whose place fixed physics steps set: between the last two
// steps, so that motion is smooth when frames and steps do not line up. The objects themselves
// stay where the last step put them; only drawing goes through here (app.Service<DrawnPoses>()).
class DrawnPoses {
public:
    // Draws the object, and everything under it, at `drawn` instead of its pose `now`.
    void Set(const GameObject& object, const WorldPose& now, const WorldPose& drawn);
    void Remove(const GameObject& object) { moves_.erase(&object); }
    void Clear() { moves_.clear(); }
    // The pose a drawing of this object starts from: the nearest drawn pose at or above it.
    Affine2 LocalToWorld(const GameObject& object) const;

private:
    // Per object: the move from where it is to where it is drawn.
    std::unordered_map<const GameObject*, Affine2> moves_;
};

}  // namespace engine
