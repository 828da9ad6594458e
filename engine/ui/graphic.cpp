#include "engine/ui/graphic.h"

#include "engine/ui/outline.h"

namespace engine {

PixelQuad ToPixels(const UiDrawContext& context, const Placement& placement, const Rect& local) {
    const float sx = std::fabs(placement.scale.x) * context.scale;
    const float sy = std::fabs(placement.scale.y) * context.scale;
    const Vec2 pivot{placement.origin.x * context.scale,
                     context.outputHeight - placement.origin.y * context.scale};
    PixelQuad quad;
    quad.dest = {pivot.x + local.x * sx, pivot.y - (local.y + local.h) * sy, local.w * sx,
                 local.h * sy};
    quad.clockwiseDegrees = -placement.rotation;
    quad.pivot = {quad.dest.w != 0.0f ? (pivot.x - quad.dest.x) / quad.dest.w : 0.0f,
                  quad.dest.h != 0.0f ? (pivot.y - quad.dest.y) / quad.dest.h : 0.0f};
    return quad;
}

Rect ToPixels(const UiDrawContext& context, const Rect& canvasBounds) {
    return {canvasBounds.x * context.scale,
            context.outputHeight - (canvasBounds.y + canvasBounds.h) * context.scale,
            canvasBounds.w * context.scale, canvasBounds.h * context.scale};
}

Color Graphic::drawColor() const {
    Color own = color;
    if (const Graphic* source = colorFrom.TryGet()) {
        own = source->color;
        own.a = color.a;
    }
    return own * tint_;
}

void Graphic::Draw(const UiDrawContext& context, const Placement& placement,
                   const Outline* outline) const {
    const Color own = drawColor();
    if (outline) {
        Color effect = outline->effectColor;
        if (outline->useGraphicAlpha) effect.a *= own.a;
        const Vec2 d = outline->effectDistance;
        for (const Vec2 offset :
             {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}})
            DrawShape(context, placement.Offset(offset), effect, false);
    }
    DrawShape(context, placement, own, true);
}

bool Graphic::Raycast(const Placement& placement, Vec2 canvasPoint) const {
    return placement.Contains(canvasPoint);
}

}  // namespace engine
