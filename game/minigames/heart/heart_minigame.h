#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/sprite.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace quillory {

class Card;

// The heart's memory game: face-down cards hide pairs of hearts; two cards turned at a time
// stay open when they match and turn back after a second when they do not, against the clock.
// All pairs found or the time up, the same ending plays and the main scene comes back.
class HeartMinigame : public engine::Component {
public:
    std::vector<engine::Ref<Card>> cardsToMatch;  // set in the scene, then shuffled
    std::vector<engine::Sprite> hearts;           // set in the scene: each face twice
    engine::Ref<engine::Text> countdown;          // set in the scene; animator with "GameOver"
    float time = 0.0f;                            // set in the scene, then counted down
    engine::Ref<engine::GameObject> cardsParent;  // set in the scene; animator with "GameOver"
    bool gameOver = false;
    bool canTurn = false;

    // What the screen reader says, in its language; set in the scene. "{0}" is the card's
    // number in `card`, the face's name in `showing` and `found`.
    struct Words {
        std::string card, faceDown, showing, found, pair, noPair;
    } words;
    std::vector<std::string> faceNames;  // set in the scene beside `hearts`, each name twice

    void Awake() override;
    void Update() override;

    // The check after every turn of a card.
    void CardFlipped();
    engine::Routine FlipBack(std::vector<engine::Ref<Card>> cardsToFlip);
    engine::Routine GameOver();
};

}  // namespace quillory
