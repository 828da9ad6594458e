#include "game/minigames/cake/field_glide.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace quillory {

void FieldGlide::BringIntoView(engine::GameObject& item) {
    auto* rect = item.GetComponent<engine::RectTransform>();
    engine::RectTransform& field = *content;
    engine::RectTransform& view = *viewport;
    if (!rect || rect->parentRect() != &field) return;
    // Where the layout puts the item now, also in a frame that has not been drawn yet.
    if (engine::Canvas* canvas = field.canvas()) canvas->Collect();
    // Depths below the content's top edge, in canvas units: the content scrolls up as its
    // anchored y grows.
    const engine::Vec2 viewSize = view.GetSize();
    const engine::Vec2 fieldSize = field.GetSize();
    const float offset = field.anchoredPosition().y;
    const float depth = -rect->anchoredPosition().y;  // the item's centre (its pivot)
    const float half = rect->GetSize().y * 0.5f;
    if (depth - half >= offset && depth + half <= offset + viewSize.y) return;
    const float target =
        std::clamp(depth - viewSize.y * 0.5f, 0.0f, std::max(0.0f, fieldSize.y - viewSize.y));
    StopAllRoutines();
    StartRoutine(Glide(offset, target));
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
