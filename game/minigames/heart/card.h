#pragma once

#include <string>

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

    int number = 0;        // set in the scene: its place on the board, 1 at the top left
    std::string faceName;  // dealt with the face: what the screen reader calls it
    bool found() const { return found_; }
    // Tells the screen reader the card's place and what it shows now: face down, its face,
    // or found. Called when the card turns, is dealt or is found, never on a frame at rest.
    void Read();

private:
    bool found_ = false;
};

}  // namespace quillory
