#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace quillory {

class ButterflyMinigame;

// A flower drifting left across the butterfly's game. A good one that gets past the butterfly
// blinks three times and ends the game, unless its life runs out first.
class Flower : public engine::Component {
public:
    float speed = 0.0f;  // set on the template: world units per second, leftwards
    float yPosition = 0.0f;
    float yMax = 0.0f;  // set on the template
    float yMin = 0.0f;  // set on the template
    engine::Ref<ButterflyMinigame> gameController;
    float lifeTime = 0.0f;
    engine::Ref<engine::GameObject> butterfly;

    // A flower in play is listed in the app's Registry<Flower>, so that the game's end clears
    // every one without a walk over the scene.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    engine::Routine Die();
    engine::Routine FailedToCollect();

private:
    bool failing_ = false;
};

}  // namespace quillory
