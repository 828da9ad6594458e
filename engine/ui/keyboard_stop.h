#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/input.h"

namespace engine {

class RectTransform;

// How the keyboard's ring treats the object it is on. On a control (a button, a field) it
// changes how the ring meets it; on anything else it makes the object a stop of the ring of
// its own: an item of a field on the canvas, or a thing in the world (drawn by a sprite) that
// the player plays with keys.
class KeyboardStop : public Component {
public:
    // False: the ring passes over it, as over a veil or a card that only keeps taps away from
    // what lies below.
    bool stop = true;
    // The ring goes round this rectangle instead of the object's own: a control as large as
    // the screen around the picture it stands for.
    Ref<RectTransform> frame;
    // The first key on a screen whose ring is empty puts the ring here, and goes to it.
    bool startsHere = false;
    // Keys it answers while in the ring (true when it took the key, which then does nothing
    // else): a butterfly that flaps, a drop point that moves.
    std::function<bool(Key)> onKey;
    // Told when the ring comes to it (true) and leaves it (false).
    std::function<void(bool)> onFocus;
};

}  // namespace engine
