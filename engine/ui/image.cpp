#include "engine/ui/image.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/renderer.h"
#include "engine/platform/assets.h"

namespace engine {

Rect Image::DrawnRect(const Placement& placement) const {
    const Rect r = placement.LocalRect();
    if (!preserveAspect || !sprite || sprite->width <= 0 || sprite->height <= 0 || r.w <= 0 ||
        r.h <= 0)
        return r;
    const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
    }
    const float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

bool Image::Raycast(const Placement& placement, Vec2 canvasPoint) const {
    if (!placement.Contains(canvasPoint)) return false;
    if (alphaHitTestMinimumThreshold <= 0.0f || !sprite) return true;
    const Rect drawn = DrawnRect(placement);
    const Vec2 local = placement.ToLocal(canvasPoint);
    if (!drawn.Contains(local)) return false;
    // The sprite's pixels count from its top left.
    const Vec2 uv{(local.x - drawn.x) / drawn.w, 1.0f - (local.y - drawn.y) / drawn.h};
    return app().Service<Assets>().AlphaAt(sprite, uv) >= alphaHitTestMinimumThreshold;
}

// Three parts of the sprite as drawn at dest's height with its own proportions: the left end,
// the straight middle stretched (or squeezed) to fill the width between the ends, and the right
// end. The parts meet on whole pixels, so no column is drawn twice (a doubled shadow pixel
// would show as a seam).
void Image::DrawEnds(const UiDrawContext& context, const Rect& dest, const Color& color) const {
    Renderer& renderer = context.renderer;
    const float spriteW = static_cast<float>(sprite->width);
    const float spriteH = static_cast<float>(sprite->height);
    const float end = dest.h * 0.5f;  // an end's width on the output
    if (spriteH <= 0.0f || spriteW <= spriteH || dest.w < 2.0f * end + 2.0f) {
        renderer.DrawSprite(sprite, dest, 0.0f, {0.5f, 0.5f}, color);
        return;
    }
    const Vec2 natural{std::round(dest.h * spriteW / spriteH), std::round(dest.h)};
    // Every edge on a whole pixel: a renderer that rounds each part's corner and size on its
    // own would otherwise leave a column between two parts empty.
    const float x0 = std::round(dest.x);
    const float x3 = std::round(dest.x + dest.w);
    const float left = std::round(dest.x + end);
    const float right = std::round(dest.x + dest.w - end);
    const float leftW = left - x0;
    const float rightW = x3 - right;
    const SpritePart parts[] = {
        {{0.0f, 0.0f, leftW, natural.y}, {x0, dest.y, leftW, dest.h}},
        {{leftW, 0.0f, natural.x - leftW - rightW, natural.y}, {left, dest.y, right - left, dest.h}},
        {{natural.x - rightW, 0.0f, rightW, natural.y}, {right, dest.y, rightW, dest.h}},
    };
    // A pill that pulses or pops borrows near sizes while it does; one at rest is drawn from a
    // picture of its own size.
    const bool settled = gameObject().transform().scale == Vec2{1.0f, 1.0f};
    renderer.DrawSpriteParts(sprite, natural, parts, 3, color, settled);
}

void Image::DrawShape(const UiDrawContext& context, const Placement& placement, const Color& color,
                      bool) const {
    if (color.a <= 0.0f) return;
    const PixelQuad quad = ToPixels(context, placement, DrawnRect(placement));
    if (sprite && keepEnds && quad.clockwiseDegrees == 0.0f) {
        DrawEnds(context, quad.dest, color);
    } else if (sprite) {
        context.renderer.DrawSprite(sprite, quad.dest, quad.clockwiseDegrees, quad.pivot, color);
    } else {
        context.renderer.FillRect(quad.dest, color);
    }
}

}  // namespace engine
