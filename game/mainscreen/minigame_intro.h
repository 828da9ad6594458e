#pragma once

#include <string>
#include <utility>
#include <vector>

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
// On the card's object, which starts hidden; its card holds one part per kind with that
// kind's picture and line. The card and its words take their colours from the theme's roles.
class MinigameIntro : public engine::Component {
public:
    // Each kind's part of the card, by the kind's stored name; set in the scene.
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> parts;

    // Shows the card of the kind.
    void Open(const ThingKind& kind);
    // Bound to the card's tap: the card is seen, and the minigame starts.
    void Play();
    // The back key: the card goes, nothing starts, and it comes again next time.
    void Close();

    const std::string& kind() const { return kind_; }

private:
    std::string kind_;
};

}  // namespace quillory
