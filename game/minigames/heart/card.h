#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sprite.h"

namespace engine {
class Animator;
}

namespace engine {
class GameObject;
}  // namespace engine

namespace quillory {

class HeartMinigame;

// One card of the memory game. Its face is dealt by the controller; its first child shows it.
class Card : public engine::Component {
public:
    engine::Sprite heart;  // dealt by HeartMinigame
    bool flipped = false;
    engine::Ref<engine::Animator> anim;
    engine::Ref<HeartMinigame> gameCtrl;

    void Start() override;

    // Bound to the card's button: turns it while the controller allows turning.
    void ButtonClicked();
    void Flip();
    // A pair found: the card keeps a mark that tells it from one turned and still waiting.
    void Found();

    engine::Ref<engine::GameObject> foundMark;  // set in the scene; hidden until found
};

}  // namespace quillory
