#include "engine/world/sprite_renderer.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/registry.h"
#include "engine/core/renderer.h"
#include "engine/world/camera.h"
#include "engine/world/world_transform.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    app().Service<Registry<SpriteRenderer>>().Add(this);
}

void SpriteRenderer::OnDisable() {
    app().Service<Registry<SpriteRenderer>>().Remove(this);
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    const Affine2 m = app().Service<DrawnPoses>().LocalToWorld(gameObject());
    Vec2 axisX = m.ApplyVector({1.0f, 0.0f});
    const Vec2 axisY = m.ApplyVector({0.0f, 1.0f});
    bool mirrored = flipX;
    // A negative scale on x is a mirror, not a half turn.
    if (m.determinant() < 0.0f) {
        axisX = axisX * -1.0f;
        mirrored = !mirrored;
    }
    const float ppu = camera.pixelsPerUnit();
    const float w = size.x * axisX.Length() * ppu;
    const float h = size.y * axisY.Length() * ppu;
    const Vec2 centre = camera.WorldToScreenPoint(m.origin());
    const Rect dest{centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
    if (!sprite) {
        renderer.FillRect(dest, color);
        return;
    }
    // Counter-clockwise in the world (y up) is clockwise negated on the screen (y down).
    const float clockwise = -std::atan2(axisX.y, axisX.x) / kRadiansPerDegree;
    if (mirrored) {
        renderer.DrawSpriteMirrored(sprite, dest, clockwise, {0.5f, 0.5f}, color);
    } else {
        renderer.DrawSprite(sprite, dest, clockwise, {0.5f, 0.5f}, color);
    }
}

}  // namespace engine
