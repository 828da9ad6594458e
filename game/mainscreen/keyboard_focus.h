#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Selectable;
}  // namespace engine

namespace quillory {

// Plays the main screen without a pointer. Tab and the arrow keys move a ring through the
// controls of the screen on top (those a tap at their centre would reach), in reading order;
// Shift+Tab, Up and Left go back. Enter or Space presses the control in the ring; on the wait
// field the ring selects it, so digits go in and Enter submits as the field always does.
// While the field is being edited, Left and Right move in the text instead. Escape stays the
// back key.
class KeyboardFocus : public engine::Component {
public:
    engine::Ref<engine::GameObject> ring;  // set in the scene: drawn over everything

    void Update() override;
    // The control in the ring, or nullptr.
    engine::GameObject* focused() const { return focused_.TryGet(); }

private:
    std::vector<engine::Selectable*> Reachable();
    void Move(int step);
    void PlaceRing();
    engine::Ref<engine::GameObject> focused_;
};

}  // namespace quillory
