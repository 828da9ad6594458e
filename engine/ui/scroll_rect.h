#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A scroll view: content moves inside viewport by dragging and by the mouse wheel, and
// keeps moving after a flick, slowing down by decelerationRate (the share of speed left
// after a second). It never leaves the viewport's edges (no elastic overshoot): content
// larger than the viewport covers it, smaller content sits at its top left. The viewport
// (this object when unset) gets a RectMask, so content outside it is neither drawn nor hit.
class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 60.0f;  // canvas units per wheel step

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    // 0..1 along each axis: (0, 1) is the top left of the content.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Moves the content (as far as it can go) so that a rectangle inside it is seen whole in
    // the viewport: how a keyboard reaches a row scrolled out of sight.
    void ScrollIntoView(const RectTransform& target);
    // Moves the content by an offset in canvas units (y: positive shows what lies further
    // down), as far as it can go: how a key scrolls a line or a page.
    void ScrollBy(Vec2 offset);
    // The rectangle of the viewport in canvas units.
    Rect ViewportRect() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* Viewport() const;
    // How far the content may move from where it is: [low, high] per axis.
    void Range(Vec2& low, Vec2& high) const;
    // Moves the content by an offset in viewport units, within the range; returns the part
    // that was refused.
    Vec2 MoveBy(Vec2 offset);
    float UnitsPerPixel() const;
    // Its viewport lies wholly outside its canvas.
    bool OutOfSight() const;

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 lastPosition_;
};

}  // namespace engine
