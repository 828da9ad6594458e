#pragma once

#include "engine/core/properties.h"
#include "engine/core/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// A sprite stretched over its rectangle (or fitted into it, keeping its proportions), its
// colours multiplied by its colour. Without a sprite it is a rectangle filled with its colour
// (drawn upright even when rotated).
class Image final : public Graphic, public SpriteProperty {
public:
    Sprite sprite;
    bool preserveAspect = false;
    // A pill or capsule: the sprite's two ends, each half its height wide, keep their shape at
    // any width (scaled with the height), and only the straight middle stretches or shrinks.
    // Off, the whole picture stretches, and a wide pill gets pointed, squashed ends.
    bool keepEnds = false;
    // Hits need at least this alpha in the sprite's pixel under the pointer; 0 takes the
    // whole rectangle.
    float alphaHitTestMinimumThreshold = 0.0f;

    const Sprite& GetSprite() const override { return sprite; }
    void SetSprite(Sprite s) override { sprite = std::move(s); }

    bool Raycast(const Placement& placement, Vec2 canvasPoint) const override;
    // Where the sprite lies in the element's own rectangle (local units, y up).
    Rect DrawnRect(const Placement& placement) const;

protected:
    void DrawEnds(const UiDrawContext& context, const Rect& dest, const Color& color) const;
    void DrawShape(const UiDrawContext& context, const Placement& placement, const Color& color,
                   bool primary) const override;
};

}  // namespace engine
