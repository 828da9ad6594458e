#pragma once

#include "engine/core/component.h"

namespace quillory {

// A piece of a screen's look that follows its content or the theme after every frame's updates
// (a label's fit, a row's height, a scroll edge's fade, a disc's colour, a count). Under a
// screen or sheet resting out of view nothing is drawn, so the screen puts these to sleep there
// and wakes them as it comes in: they catch up in the first frame it moves, while it is still
// beside the canvas.
class LayoutFit : public engine::Component {};

}  // namespace quillory
