#include "game/minigames/cake/field_glide.h"

#include <algorithm>
#include <optional>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/cake/field_layout.h"

namespace quillory {

void FieldGlide::BringIntoView(engine::GameObject& item) {
    Into(item, 1.0f);
}

void FieldGlide::KeepInView(engine::GameObject& item, float scale) {
    const std::optional<float> target = Into(item, scale);
    auto* rect = item.GetComponent<engine::RectTransform>();
    FieldLayout* field = layout.TryGet();
    if (!target || !rect || !field) return;
    // Where the item's middle will stand in the view once the glide is over, and how far it
    // must move in so that, grown, it keeps clear of the view's edges.
    const engine::Vec2 size = rect->GetSize();
    const engine::Vec2 at = rect->anchoredPosition();
    const float x = at.x + (0.5f - rect->pivot.x) * size.x;
    const float y = -at.y - (1.0f - rect->pivot.y) * size.y + size.y * 0.5f - *target;
    const engine::Vec2 view = viewport->GetSize();
    constexpr float kMargin = 12.0f;
    auto inward = [&](float middle, float half, float extent, float low, float high) {
        if (half * 2.0f + low + high >= extent) return (extent + low - high) * 0.5f - middle;
        return std::clamp(middle, half + low, extent - half - high) - middle;
    };
    const engine::Vec2 by{inward(x, size.x * scale * 0.5f, view.x, kMargin, kMargin),
                          inward(y, size.y * scale * 0.5f, view.y, kMargin, bottomClear)};
    if (by.x == 0.0f && by.y == 0.0f) return;
    StartRoutine(Nudge(engine::Ref<engine::GameObject>(&item), by));
}

engine::Routine FieldGlide::Nudge(engine::Ref<engine::GameObject> item, engine::Vec2 by) {
    // From where it stands in this frame, the one it started in.
    float elapsed = 0.0f;
    while (true) {
        const float u = std::min(1.0f, seconds > 0.0f ? elapsed / seconds : 1.0f);
        const float eased = 1.0f - (1.0f - u) * (1.0f - u);
        FieldLayout* field = layout.TryGet();
        engine::GameObject* moved = item.TryGet();
        if (!field || !moved) break;
        field->Offset(*moved, {by.x * eased, by.y * eased});
        if (u >= 1.0f) break;
        co_await engine::NextFrame{};
        elapsed += app().time().deltaTime;
    }
}

std::optional<float> FieldGlide::Into(engine::GameObject& item, float scale) {
    auto* rect = item.GetComponent<engine::RectTransform>();
    engine::RectTransform& field = *content;
    engine::RectTransform& view = *viewport;
    if (!rect || rect->parentRect() != &field) return std::nullopt;
    // Where the layout puts the item now, also in a frame that has not been drawn yet.
    if (engine::Canvas* canvas = field.canvas()) canvas->Collect();
    // Depths below the content's top edge, in canvas units: the content scrolls up as its
    // anchored y grows.
    const engine::Vec2 viewSize = view.GetSize();
    const engine::Vec2 fieldSize = field.GetSize();
    const float offset = field.anchoredPosition().y;
    const float height = rect->GetSize().y;
    const float top = -rect->anchoredPosition().y - (1.0f - rect->pivot.y) * height;
    const float depth = top + height * 0.5f;  // the item's centre
    const float half = height * 0.5f * std::max(scale, 1.0f);
    // What the view shows clear of the words at its foot.
    const float seen = std::max(viewSize.y * 0.5f, viewSize.y - bottomClear);
    if (depth - half >= offset && depth + half <= offset + seen) return offset;
    const float target =
        std::clamp(depth - seen * 0.5f, 0.0f, std::max(0.0f, fieldSize.y - viewSize.y));
    StopRoutine(glide_);
    glide_ = StartRoutine(Glide(offset, target));
    return target;
}

engine::Routine FieldGlide::Glide(float from, float to) {
    // The first step is the frame it starts in: nothing has moved yet.
    float elapsed = 0.0f;
    while (true) {
        const float u = std::min(1.0f, seconds > 0.0f ? elapsed / seconds : 1.0f);
        const float eased = 1.0f - (1.0f - u) * (1.0f - u);
        engine::RectTransform& field = *content;
        field.SetAnchoredPosition({field.anchoredPosition().x, from + (to - from) * eased});
        if (u >= 1.0f) break;
        co_await engine::NextFrame{};
        elapsed += app().time().deltaTime;
    }
}

}  // namespace quillory
