#pragma once

#include "engine/ui/build.h"

namespace quillory {

// The keyboard's ring on a canvas (the object "FocusRing", hidden until a key brings it), and
// the KeyboardFocus on the canvas that moves it. Every scene the player plays has one.
void BuildKeyboardFocus(engine::ui::Node& canvas);

}  // namespace quillory
