#pragma once

#include "engine/ui/build.h"

namespace quillory {

// The keyboard's ring on a canvas (the object "FocusRing", hidden until a key brings it), and
// the KeyboardFocus on the canvas that moves it. Every scene the player plays has one; the main
// scene's ring follows the theme.
void BuildKeyboardFocus(engine::ui::Node& canvas, bool followsTheme = false);

}  // namespace quillory
