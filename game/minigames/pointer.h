#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/platform/input.h"

namespace quillory {

// Where the primary pointer went down in this frame, in output pixels: a new touch or the left
// mouse button. A finger that also arrives as a mouse press is counted once, by the platform.
inline std::optional<engine::Vec2> PrimaryPointerDown(const engine::Input& input) {
    for (int i = 0; i < input.touchCount(); ++i)
        if (input.GetTouch(i).phase == engine::TouchPhase::Began) return input.GetTouch(i).position;
    if (input.GetMouseButtonDown(0)) return input.mousePosition();
    return std::nullopt;
}

}  // namespace quillory
