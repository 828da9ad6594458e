#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace quillory {

// A faint picture of the butterfly under the top edge of the screen while the butterfly has
// flown out above it, so the player still knows where it is and that it will come back.
class ButterflyMarker : public engine::Component {
public:
    engine::Ref<engine::GameObject> butterfly;  // set in the scene
    float below = 1.4f;  // set in the scene: world units under the top edge, clear of the score

protected:
    void LateUpdate() override;
};

}  // namespace quillory
