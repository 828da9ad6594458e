#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"

namespace engine {

namespace {

// Slower than this (canvas units a second) a flick has ended.
constexpr float kRestingSpeed = 1.0f;

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.TryGet()) return v;
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::Awake() {
    if (RectTransform* v = Viewport())
        if (!v->gameObject().GetComponent<RectMask>()) v->gameObject().AddComponent<RectMask>();
    if (RectTransform* c = content.TryGet()) lastPosition_ = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

float ScrollRect::UnitsPerPixel() const {
    const RectTransform* c = content.TryGet();
    const Canvas* canvas = c ? c->canvas() : nullptr;
    const RectTransform* parent = c ? c->parentRect() : nullptr;
    const float scale = (canvas ? canvas->scaleFactor() : 1.0f) *
                        (parent ? std::fabs(parent->placement().scale.x) : 1.0f);
    return scale > 0.0f ? 1.0f / scale : 0.0f;
}

void ScrollRect::Range(Vec2& low, Vec2& high) const {
    low = high = {};
    const RectTransform* c = content.TryGet();
    const RectTransform* v = Viewport();
    if (!c || !v) return;
    const Rect cb = c->placement().Bounds();
    const Rect vb = v->placement().Bounds();
    if (horizontal) {
        if (cb.w > vb.w) {
            low.x = (vb.x + vb.w) - (cb.x + cb.w);
            high.x = vb.x - cb.x;
        } else {
            low.x = high.x = vb.x - cb.x;  // to the left edge
        }
    }
    if (vertical) {
        if (cb.h > vb.h) {
            low.y = (vb.y + vb.h) - (cb.y + cb.h);
            high.y = vb.y - cb.y;
        } else {
            low.y = high.y = (vb.y + vb.h) - (cb.y + cb.h);  // to the top edge
        }
    }
}

Vec2 ScrollRect::MoveBy(Vec2 offset) {
    RectTransform* c = content.TryGet();
    if (!c) return offset;
    Vec2 low;
    Vec2 high;
    Range(low, high);
    const Vec2 allowed{std::clamp(offset.x, low.x, std::max(low.x, high.x)),
                       std::clamp(offset.y, low.y, std::max(low.y, high.y))};
    if (allowed.x != 0.0f || allowed.y != 0.0f) {
        // Range is in canvas units; the content moves in its parent's.
        const RectTransform* parent = c->parentRect();
        const Vec2 scale = parent ? parent->placement().scale : Vec2{1.0f, 1.0f};
        c->SetAnchoredPosition(c->anchoredPosition() +
                               Vec2{scale.x != 0 ? allowed.x / scale.x : 0.0f,
                                    scale.y != 0 ? allowed.y / scale.y : 0.0f});
    }
    return offset - allowed;
}

Vec2 ScrollRect::normalizedPosition() const {
    Vec2 low;
    Vec2 high;
    Range(low, high);
    auto along = [](float lo, float hi) { return hi - lo > 0.0f ? hi / (hi - lo) : 0.0f; };
    return {along(low.x, high.x), along(low.y, high.y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Vec2 low;
    Vec2 high;
    Range(low, high);
    MoveBy({high.x - position.x * (high.x - low.x), high.y - position.y * (high.y - low.y)});
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    const float units = UnitsPerPixel();
    MoveBy({horizontal ? event.delta.x * units : 0.0f, vertical ? -event.delta.y * units : 0.0f});
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    const float step = -event.scrollDelta * scrollSensitivity;
    MoveBy(vertical ? Vec2{0.0f, step} : Vec2{horizontal ? -step : 0.0f, 0.0f});
    StopMovement();
}

bool ScrollRect::OutOfSight() const {
    const RectTransform* v = Viewport();
    const Canvas* canvas = v ? v->canvas() : nullptr;
    if (!canvas) return false;
    const Rect b = v->placement().Bounds();
    const Vec2 size = canvas->size();
    return b.x >= size.x || b.y >= size.y || b.x + b.w <= 0.0f || b.y + b.h <= 0.0f;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.TryGet();
    if (!c) return;
    // A view at rest beside the canvas (a closed screen) is fitted when it is drawn again:
    // refitting a long list every frame for nobody costs more than the rest of the frame.
    if (!dragging_ && velocity_.x == 0.0f && velocity_.y == 0.0f && OutOfSight()) {
        lastPosition_ = c->anchoredPosition();
        return;
    }
    // The range needs the content's size as the layout will make it this frame.
    if (const RectTransform* parent = c->parentRect())
        FitToContent(c->gameObject(), parent->GetSize());
    const float dt = app().time().deltaTime;
    if (dragging_) {
        if (dt > 0) {
            const Vec2 moved = (c->anchoredPosition() - lastPosition_) * (1.0f / dt);
            velocity_ = Lerp(velocity_, moved, std::min(1.0f, dt * 10.0f));
        }
    } else if (inertia && (velocity_.x != 0.0f || velocity_.y != 0.0f)) {
        const Vec2 refused = MoveBy(velocity_ * dt);
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        if (refused.x != 0.0f) velocity_.x = 0.0f;
        if (refused.y != 0.0f) velocity_.y = 0.0f;
        if (velocity_.Length() < kRestingSpeed) velocity_ = {};
    } else {
        velocity_ = {};
        MoveBy({});  // content that changed size is brought back in
    }
    lastPosition_ = c->anchoredPosition();
    if (dragging_ || velocity_.x != 0.0f || velocity_.y != 0.0f) app().KeepFrames();
}

Rect ScrollRect::ViewportRect() const {
    const RectTransform* v = Viewport();
    return v ? v->CanvasRect() : Rect{};
}

void ScrollRect::ScrollIntoView(const RectTransform& target) {
    if (!content.TryGet() || !Viewport()) return;
    const Rect t = target.CanvasRect();
    const Rect v = ViewportRect();
    // Canvas rectangles grow downwards; the content's anchored position grows upwards.
    auto shift = [](float lo, float size, float viewLo, float viewSize) {
        if (size >= viewSize || lo < viewLo) return lo - viewLo;  // its start into view
        if (lo + size > viewLo + viewSize) return lo + size - (viewLo + viewSize);
        return 0.0f;
    };
    const Vec2 offset{horizontal ? -shift(t.x, t.w, v.x, v.w) : 0.0f,
                      vertical ? shift(t.y, t.h, v.y, v.h) : 0.0f};
    MoveBy(offset);
    StopMovement();
}

void ScrollRect::ScrollBy(Vec2 offset) {
    MoveBy({horizontal ? -offset.x : 0.0f, vertical ? offset.y : 0.0f});
    StopMovement();
}

}  // namespace engine
