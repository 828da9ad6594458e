#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/properties.h"
#include "engine/core/ref.h"
#include "engine/core/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Outline;
class TextRenderer;

// What a canvas hands its graphics when it draws them.
struct UiDrawContext {
    Renderer& renderer;
    TextRenderer* text;  // nullptr when the renderer cannot draw text
    float scale;         // output pixels per canvas unit
    float outputHeight;  // pixels
};

// A rectangle of an element on the output, as Renderer::DrawSprite takes it.
struct PixelQuad {
    Rect dest;
    float clockwiseDegrees = 0.0f;
    Vec2 pivot;  // fraction of dest
};

// Part of an element's own rectangle (local units relative to its pivot, y up) on the output.
PixelQuad ToPixels(const UiDrawContext& context, const Placement& placement, const Rect& local);
// A canvas rectangle (y up) on the output.
Rect ToPixels(const UiDrawContext& context, const Rect& canvasBounds);

// Something a canvas draws on its object's rectangle: an image or a text. Its colour is its
// own; a control's state tint (a button's pressed grey) multiplies it when drawn and never
// shows in GetColor, so themes and clips set colours without fighting the control.
class Graphic : public Component, public ColorProperty {
public:
    Color color = Color::White();
    // Catches pointer hits; off lets them through to whatever lies beneath.
    bool raycastTarget = true;
    // When set, it draws in that graphic's colour with its own alpha: a veil that takes the
    // colour of what it lies on, whoever paints that and when, with nothing to run per frame.
    Ref<Graphic> colorFrom;

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }

    const Color& stateTint() const { return tint_; }
    void SetStateTint(const Color& tint) { tint_ = tint; }
    Color drawColor() const;

    // Draws it, behind its outline effect when it has one.
    void Draw(const UiDrawContext& context, const Placement& placement,
              const Outline* outline) const;
    // Whether it may draw outside its own rectangle (an overflowing text, particles), so it
    // is drawn even when its rectangle is out of sight.
    virtual bool DrawsBeyondRect() const { return false; }
    // Whether a canvas point (y up) hits it.
    virtual bool Raycast(const Placement& placement, Vec2 canvasPoint) const;

protected:
    // `primary` is false for the copies an outline draws around it.
    virtual void DrawShape(const UiDrawContext& context, const Placement& placement,
                           const Color& color, bool primary) const = 0;

private:
    Color tint_ = Color::White();
};

}  // namespace engine
