#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

constexpr float kDegrees = kRadiansPerDegree;

Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float c = std::cos(degrees * kDegrees);
    const float s = std::sin(degrees * kDegrees);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

}  // namespace

Vec2 Placement::ToCanvas(Vec2 local) const {
    return origin + Rotate(local * scale, rotation);
}

Vec2 Placement::ToLocal(Vec2 canvas) const {
    const Vec2 v = Rotate(canvas - origin, -rotation);
    return {SafeDivide(v.x, scale.x), SafeDivide(v.y, scale.y)};
}

bool Placement::Contains(Vec2 canvas) const {
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    return LocalRect().Contains(ToLocal(canvas));
}

Rect Placement::Bounds() const {
    const Rect r = LocalRect();
    const Vec2 corners[] = {ToCanvas({r.x, r.y}), ToCanvas({r.x + r.w, r.y}),
                            ToCanvas({r.x, r.y + r.h}), ToCanvas({r.x + r.w, r.y + r.h})};
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Placement Placement::Child(const RectTransform& child) const {
    const Rect r = child.RectInParent(size, pivot);
    Placement p;
    p.origin = ToCanvas({r.x + child.pivot.x * r.w, r.y + child.pivot.y * r.h});
    p.rotation = rotation + child.transform().rotation;
    p.scale = scale * child.transform().scale;
    p.size = {r.w, r.h};
    p.pivot = child.pivot;
    return p;
}

Placement Placement::Offset(Vec2 local) const {
    Placement p = *this;
    p.origin = ToCanvas(local);
    return p;
}

Vec2 RectTransform::anchoredPosition() const {
    return transform().position;
}
void RectTransform::SetAnchoredPosition(Vec2 position) {
    transform().position = position;
}

Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

void RectTransform::SetSizeIn(Vec2 size, Vec2 parentSize) {
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

Rect RectTransform::RectInParent(Vec2 parentSize, Vec2 parentPivot) const {
    const Vec2 parentMin = Vec2{-parentPivot.x, -parentPivot.y} * parentSize;
    const Vec2 lo = parentMin + anchorMin * parentSize;
    const Vec2 hi = parentMin + anchorMax * parentSize;
    const Vec2 size = hi - lo + sizeDelta;
    const Vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition();
    return {pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    // The chain stops at the first canvas, but one may sit above a parent without a
    // rectangle; then the walk goes on from there.
    const Chain& c = chain();
    if (c.root) return const_cast<Canvas*>(c.root);
    return gameObject().GetComponentInParent<Canvas>();
}

const RectTransform::Chain& RectTransform::chain() const {
    if (!chain_.app) chain_.app = &app();
    const std::uint64_t tree = chain_.app->treeChanges();
    if (chain_.tree == tree) return chain_;
    chain_.tree = tree;
    chain_.rects.clear();
    chain_.root = nullptr;
    for (const RectTransform* r = this; r; r = r->parentRect()) {
        if (const Canvas* c = r->gameObject().GetComponent<Canvas>()) {
            chain_.root = c;
            break;
        }
        chain_.rects.push_back(r);
    }
    return chain_;
}

Vec2 RectTransform::GetSize() const {
    // Down from the canvas: each rectangle's size in its parent's.
    const Chain& c = chain();
    Vec2 size = c.root ? c.root->size() : Vec2{};
    for (auto it = c.rects.rbegin(); it != c.rects.rend(); ++it) size = (*it)->SizeIn(size);
    return size;
}

void RectTransform::SetSize(Vec2 size) {
    const RectTransform* parent = parentRect();
    SetSizeIn(size, parent ? parent->GetSize() : Vec2{});
}

Placement RectTransform::placement() const {
    const Chain& c = chain();
    Placement p = c.root ? c.root->RootPlacement() : Placement{{}, 0.0f, {1.0f, 1.0f}, {}, {}};
    for (auto it = c.rects.rbegin(); it != c.rects.rend(); ++it) p = p.Child(**it);
    return p;
}

Rect RectTransform::CanvasRect() const {
    const Rect b = placement().Bounds();
    const Canvas* c = canvas();
    const float height = c ? c->size().y : 0.0f;
    return {b.x, height - (b.y + b.h), b.w, b.h};
}

}  // namespace engine
