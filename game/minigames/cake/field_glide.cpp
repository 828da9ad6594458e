#include "game/minigames/cake/field_glide.h"

#include <algorithm>
#include <optional>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace quillory {

namespace {

// The pivot (0 at the low edge, 1 at the high) about which a span from `start` of `length`
// grows `scale` times and stays within [lo, hi]: the middle where it can, else the nearest.
float PivotWithin(float start, float length, float scale, float lo, float hi) {
    const float extra = length * (scale - 1.0f);
    if (extra <= 0.0f) return 0.5f;
    const float most = (start - lo) / extra;
    const float least = (start + length * scale - hi) / extra;
    return std::clamp(std::clamp(0.5f, std::min(least, most), most), 0.0f, 1.0f);
}

}  // namespace

void FieldGlide::BringIntoView(engine::GameObject& item) {
    Into(item, 1.0f);
}

void FieldGlide::KeepInView(engine::GameObject& item, float scale) {
    const std::optional<float> target = Into(item, scale);
    auto* rect = item.GetComponent<engine::RectTransform>();
    if (!target || !rect) return;
    // Where the item will stand in the view once the glide is over, and the pivot that keeps
    // it inside as it grows. The rectangle stays where it is: only the point it grows about
    // moves.
    const engine::Vec2 size = rect->GetSize();
    const engine::Vec2 pivot = rect->pivot;
    const engine::Vec2 at = rect->anchoredPosition();
    const float left = at.x - pivot.x * size.x;
    const float top = -at.y - (1.0f - pivot.y) * size.y;  // depth below the content's top
    const engine::Vec2 viewSize = viewport->GetSize();
    constexpr float kMargin = 12.0f;
    const float x = PivotWithin(left, size.x, scale, kMargin, viewSize.x - kMargin);
    const float down =
        PivotWithin(top - *target, size.y, scale, kMargin, viewSize.y - kMargin);
    rect->pivot = {x, 1.0f - down};
    rect->SetAnchoredPosition({left + x * size.x, -(top + down * size.y)});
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
    if (depth - half >= offset && depth + half <= offset + viewSize.y) return offset;
    const float target =
        std::clamp(depth - viewSize.y * 0.5f, 0.0f, std::max(0.0f, fieldSize.y - viewSize.y));
    StopAllRoutines();
    StartRoutine(Glide(offset, target));
    return target;
}

engine::Routine FieldGlide::Glide(float from, float to) {
    float elapsed = 0.0f;
    while (true) {
        elapsed += app().time().deltaTime;
        const float u = std::min(1.0f, seconds > 0.0f ? elapsed / seconds : 1.0f);
        const float eased = 1.0f - (1.0f - u) * (1.0f - u);
        engine::RectTransform& field = *content;
        field.SetAnchoredPosition({field.anchoredPosition().x, from + (to - from) * eased});
        if (u >= 1.0f) break;
        co_await engine::NextFrame{};
    }
}

}  // namespace quillory
