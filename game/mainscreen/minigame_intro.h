#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace quillory {

struct ThingKind;

// Before a kind's minigame is first played: a card over the main screen with one line on the
// goal and a picture. The minigame scene loads only when the player taps it, so its clocks
// start when the player is ready; the card is remembered per kind and does not come again.
// On the card's object, which starts hidden; its card holds one child per kind, named as the
// kind is stored, with that kind's picture and line.
class MinigameIntro : public engine::Component {
public:
    engine::Ref<engine::GameObject> card;  // set in the scene
    engine::Ref<engine::Image> cardFace;   // set in the scene: painted for the theme

    // Shows the card of the kind.
    void Open(const ThingKind& kind);
    // Bound to the card's tap: the card is seen, and the minigame starts.
    void Play();
    // The back key: the card goes, nothing starts, and it comes again next time.
    void Close();

    const std::string& kind() const { return kind_; }

private:
    void Paint();

    std::string kind_;
};

}  // namespace quillory
