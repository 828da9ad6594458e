#pragma once

#include <unordered_map>

#include "engine/core/math.h"
#include "engine/ui/layout_group.h"

namespace engine {
class GameObject;
}

namespace quillory {

// The cake search's field: items in loose rows, every other row shifted by half a cell, each
// nudged off its cell by a fixed amount of its own, and drawn larger than its cell so that
// neighbours overlap. An item keeps the place it got when the layout first saw it, so moving it
// to the end of the children (to draw it over the others) leaves it where the player saw it.
class FieldLayout final : public engine::LayoutGroup {
public:
    int columns = 5;
    engine::Vec2 cellSize{200.0f, 200.0f};
    engine::Vec2 itemSize{240.0f, 240.0f};
    float jitter = 30.0f;  // canvas units each way, at most

    void Arrange(engine::Vec2 size) const override;
    // Moves one item off its place by `by` canvas units (y down), as long as it is laid out.
    void Offset(const engine::GameObject& item, engine::Vec2 by) { offsets_[&item] = by; }

protected:
    engine::Vec2 ContentSize(engine::Vec2 size) const override;

private:
    engine::Vec2 SlotCentre(int slot, float width) const;

    mutable std::unordered_map<const engine::GameObject*, int> slots_;
    mutable int nextSlot_ = 0;
    std::unordered_map<const engine::GameObject*, engine::Vec2> offsets_;
};

}  // namespace quillory
