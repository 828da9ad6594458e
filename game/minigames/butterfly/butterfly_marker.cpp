#include "game/minigames/butterfly/butterfly_marker.h"

#include "engine/core/app.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_transform.h"

namespace quillory {

void ButterflyMarker::LateUpdate() {
    auto* picture = gameObject().GetComponent<engine::SpriteRenderer>();
    const engine::GameObject* player = butterfly.TryGet();
    const engine::Camera* camera = engine::Camera::Main(app());
    if (!picture || !player || !camera) {
        if (picture) picture->SetEnabled(false);
        return;
    }
    const float top =
        engine::LocalToWorld(camera->gameObject()).origin().y + camera->orthographicSize;
    const engine::Vec2 at = player->transform().position;
    // Shown once the butterfly's wings are all out of sight.
    const bool above = at.y - 0.6f > top;
    picture->SetEnabled(above);
    if (above) transform().position = {at.x, top - below};
}

}  // namespace quillory
