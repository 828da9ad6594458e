#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quillory {

class KimonMinigame;

// Where a ball drops when the game is played with keys: a faint ball high over the meadow
// that Left and Right move across the screen, and Space or Enter drops a ball from. It shows
// while the keyboard's ring is on it; the first key of the round puts the ring there.
class DropPoint : public engine::Component {
public:
    engine::Ref<KimonMinigame> game;  // set in the scene
    float step = 0.3f;                // set in the scene: world units a key moves it
    float margin = 0.8f;              // set in the scene: how near the screen's edges it goes

protected:
    void Awake() override;

private:
    void MoveBy(float dx);
};

}  // namespace quillory
