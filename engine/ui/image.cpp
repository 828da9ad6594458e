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

// Three draws of the sprite, each clipped to its part of dest: the left end and the right end
// at the sprite's own proportions, and the middle scaled along x so that the sprite's straight
// part alone spans it. The parts meet on whole pixels, so no column is drawn twice (a doubled
// shadow pixel would show as a seam).
void Image::DrawEnds(const UiDrawContext& context, const Rect& dest, const Color& color) const {
    Renderer& renderer = context.renderer;
    const float spriteW = static_cast<float>(sprite->width);
    const float spriteH = static_cast<float>(sprite->height);
    const float end = dest.h * 0.5f;  // an end's width on the output
    if (spriteH <= 0.0f || spriteW <= spriteH || dest.w < 2.0f * end + 2.0f) {
        renderer.DrawSprite(sprite, dest, 0.0f, {0.5f, 0.5f}, color);
        return;
    }
    const float natural = dest.h * spriteW / spriteH;  // the sprite unstretched at this height
    const float left = std::round(dest.x + end);
    const float right = std::round(dest.x + dest.w - end);
    const float bottom = dest.y + dest.h;
    renderer.PushClip({dest.x, dest.y, left - dest.x, dest.h});
    renderer.DrawSprite(sprite, {dest.x, dest.y, natural, dest.h}, 0.0f, {0.5f, 0.5f}, color);
    renderer.PopClip();
    // The sprite's straight part, spriteW - spriteH units wide, over right - left pixels.
    const float along = (right - left) / (natural - 2.0f * end);
    const float middleW = natural * along;
    renderer.PushClip({left, dest.y, right - left, dest.h});
    renderer.DrawSprite(sprite, {left - end * along, dest.y, middleW, dest.h}, 0.0f, {0.5f, 0.5f},
                        color);
    renderer.PopClip();
    const float rightEdge = dest.x + dest.w;
    renderer.PushClip({right, dest.y, rightEdge - right, bottom - dest.y});
    renderer.DrawSprite(sprite, {rightEdge - natural, dest.y, natural, dest.h}, 0.0f, {0.5f, 0.5f},
                        color);
    renderer.PopClip();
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
