#include "game/scenes/standard_text_fit.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace quillory::standard {

void FitTextHeight::LateUpdate() {
    auto* text = gameObject().GetComponent<engine::Text>();
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!text || !rect) return;
    const float width = rect->GetSize().x;
    const auto* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    if (width == measuredWidth_ && scale == measuredScale_ && text->text == measuredText_) return;
    measuredText_ = text->text;
    measuredWidth_ = width;
    measuredScale_ = scale;
    const float height = std::ceil(text->preferredSize().y);
    if (rect->sizeDelta.y != height) rect->sizeDelta.y = height;
}

}  // namespace quillory::standard
