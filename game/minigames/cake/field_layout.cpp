#include "game/minigames/cake/field_layout.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace quillory {

namespace {

// A fixed offset in [-1, 1] per slot and axis, so the field looks strewn rather than gridded
// and looks the same in every frame.
float Nudge(int slot, std::uint32_t axis) {
    std::uint32_t h = static_cast<std::uint32_t>(slot) * 2654435761u + axis * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h % 2001u) / 1000.0f - 1.0f;
}

}  // namespace

engine::Vec2 FieldLayout::SlotCentre(int slot, float width) const {
    const int perRow = std::max(1, columns);
    const int column = slot % perRow;
    const int row = slot / perRow;
    // The block of cells sits in the middle of the width; odd rows lean half a cell right.
    const float block = static_cast<float>(perRow) * cellSize.x + cellSize.x * 0.5f;
    const float left = padding.left + (width - padding.left - padding.right - block) * 0.5f;
    const float shift = (row % 2 == 1) ? cellSize.x * 0.5f : 0.0f;
    return {
        left + shift + (static_cast<float>(column) + 0.5f) * cellSize.x + jitter * Nudge(slot, 1),
        padding.top + (static_cast<float>(row) + 0.5f) * cellSize.y + jitter * Nudge(slot, 2)};
}

void FieldLayout::Arrange(engine::Vec2 size) const {
    for (engine::RectTransform* child : LaidOutChildren()) {
        const engine::GameObject* item = &child->gameObject();
        auto found = slots_.find(item);
        if (found == slots_.end()) found = slots_.emplace(item, nextSlot_++).first;
        engine::Vec2 centre = SlotCentre(found->second, size.x);
        if (const auto moved = offsets_.find(item); moved != offsets_.end())
            centre = {centre.x + moved->second.x, centre.y + moved->second.y};
        Place(*child, {centre.x - itemSize.x * 0.5f, centre.y - itemSize.y * 0.5f}, itemSize);
    }
}

engine::Vec2 FieldLayout::ContentSize(engine::Vec2 size) const {
    const int count = std::max(static_cast<int>(LaidOutChildren().size()), nextSlot_);
    const int perRow = std::max(1, columns);
    const int rows = (count + perRow - 1) / perRow;
    return {size.x, static_cast<float>(rows) * cellSize.y + padding.top + padding.bottom};
}

}  // namespace quillory
