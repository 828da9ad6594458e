#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"

namespace engine {
class Image;
}

namespace quillory {

// The flower's minigame: one flower of several designs, whose leaves the player plucks one by
// one while a heart flips between full and empty; what it shows after the last leaf is the
// answer. Three seconds later the main screen comes back.
class FlowerMinigame : public engine::Component {
public:
    // Set in the scene. Each design's direct children are its leaves, each with a button and
    // an animator with the state "Leaf".
    std::vector<engine::ObjectBuilder> flowers;
    // Its object carries an animator with "HeartFadeIn" and "FlowerMinigameFinished".
    engine::Ref<engine::Image> heart;
    engine::Sprite emptyHeartLight;
    engine::Sprite emptyHeartDark;
    engine::Sprite fullHeart;
    // What the screen reader calls a petal, and the petals left ("{0}"), in its language.
    std::string petalWord, petalsLeft;

    // Bound by code to every leaf button of the flower on screen.
    void LeafTapped();

    // Run-time state, read by tests.
    const engine::Sprite& emptyHeart() const { return emptyHeart_; }
    int totalLeaves() const { return totalLeaves_; }
    int leavesTapped() const { return leavesTapped_; }

protected:
    void Start() override;

private:
    void Read();
    engine::Routine GameOver();

    std::vector<engine::Ref<engine::GameObject>> leaves_;

    engine::Sprite emptyHeart_;
    int totalLeaves_ = 0;
    int leavesTapped_ = 0;
};

}  // namespace quillory
