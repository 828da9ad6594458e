#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/properties.h"

namespace engine {

class Canvas;
class RectTransform;

// UI coordinates. Inside the toolkit a canvas is laid out in canvas units with y up and the
// origin at its bottom left, as rect layouts are usually written (a positive y moves up,
// anchors (0, 0) are a parent's bottom left). Everything facing outwards — the dump, the
// script driver's tap-at, RaycastTop — speaks "canvas points": canvas units from the top
// left, y down.

// Where a rectangle sits on its canvas: the canvas position of its pivot, the rotation and
// scale summed and multiplied through its parents, its own size and pivot. A child's
// rotation about a parent's pivot is followed exactly; a non-uniform scale under a rotation
// is not (no skew).
struct Placement {
    Vec2 origin;
    float rotation = 0.0f;  // degrees counter-clockwise
    Vec2 scale{1.0f, 1.0f};
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};

    // Its rectangle in its own units, relative to its pivot (y up).
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    // A point of its own units (relative to the pivot) on the canvas, and back.
    Vec2 ToCanvas(Vec2 local) const;
    Vec2 ToLocal(Vec2 canvas) const;
    bool Contains(Vec2 canvas) const;
    // The canvas rectangle that holds it, y up (x, y: its bottom left).
    Rect Bounds() const;
    // A child placed by its rect transform.
    Placement Child(const RectTransform& child) const;
    Placement Offset(Vec2 local) const;
};

// The layout of a UI object inside its parent's rectangle: anchors (fractions of the
// parent), pivot (a fraction of itself), sizeDelta (its size beyond the anchors' span),
// and the GameObject's transform for the rest — position is the anchored position (of the
// pivot, from the anchors' reference point), scale and z rotation apply about the pivot.
class RectTransform final : public Component, public SizeProperty {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // The size of its rectangle given its parent's size, and the sizeDelta that gives a size.
    Vec2 SizeIn(Vec2 parentSize) const;
    void SetSizeIn(Vec2 size, Vec2 parentSize);
    // Its rectangle in its parent's units relative to the parent's pivot (y up).
    Rect RectInParent(Vec2 parentSize, Vec2 parentPivot) const;

    // SizeProperty: the rectangle's size, whatever the anchors.
    Vec2 GetSize() const override;
    void SetSize(Vec2 size) override;

    // The rectangle transform of the parent object, if it has one.
    RectTransform* parentRect() const;
    // The canvas this rectangle is drawn on, if any.
    Canvas* canvas() const;
    // Its placement on its canvas, through the parent chain.
    Placement placement() const;
    // The canvas rectangle that holds it, in canvas points (top left, y down).
    Rect CanvasRect() const;

private:
    // This rectangle and its parents' up to the one with a canvas (not included), and that
    // canvas: looked up again only when the tree changed shape.
    struct Chain {
        const App* app = nullptr;  // kept, so a look at the tree's revision reads no object
        std::uint64_t tree = ~std::uint64_t{0};
        std::vector<const RectTransform*> rects;
        const Canvas* root = nullptr;
    };
    const Chain& chain() const;
    mutable Chain chain_;
};

}  // namespace engine
