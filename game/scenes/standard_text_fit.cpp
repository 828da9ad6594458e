#include "game/scenes/standard_text_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/core/app.h"
#include "engine/core/component_cast.h"
#include "engine/core/frame_view.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace quillory::standard {

void SleepWhileAway::Start() {
    awayX_ = gameObject().transform().position.x;
    awayY_ = gameObject().transform().position.y;
    if (awayX_ * awayX_ + awayY_ * awayY_ <= 0.0f) return;
    // It starts out of view, where nothing under it is seen before it moves: its layout sleeps
    // from the first frame (the start would otherwise lay out every label of every closed
    // screen, most of the first frame's work) and wakes when it starts to move in.
    // (The canvas may take its scale only in the first frame: that scale is the one it starts
    // with, not a change to lay out for.)
    scale_ = kScaleToCome;
    awayFrames_ = kSettleFrames + 1;
    asleep_ = true;
    SetLayoutAwake(false);
}

void SleepWhileAway::SetLayoutAwake(bool awake) {
    // Only when it leaves or reaches its resting place: a walk over its tree then is cheap.
    for (LayoutFit* fit : gameObject().GetComponentsInChildren<LayoutFit>(true))
        fit->SetLateUpdating(awake);
    // A scroll view at rest there only checks each frame that it is still out of sight.
    for (engine::ScrollRect* scroll :
         gameObject().GetComponentsInChildren<engine::ScrollRect>(true))
        scroll->SetLateUpdating(awake);
}

void SleepWhileAway::LateUpdate() {
    const float x = gameObject().transform().position.x;
    const float y = gameObject().transform().position.y;
    const float reach = awayX_ * awayX_ + awayY_ * awayY_;
    const bool away = reach > 0.0f && x * awayX_ + y * awayY_ >= reach;
    // Back out of view the layout still runs for a couple of frames (a language chosen just
    // before the sheet closed) and then rests until this moves again.
    // A new screen scale (a window sized late or resized) lays it out again, too.
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const auto* canvas = rect ? rect->canvas() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const bool rescaled = scale != scale_ && scale_ != kScaleToCome;
    scale_ = scale;
    awayFrames_ = away && !rescaled ? std::min(awayFrames_ + 1, kSettleFrames + 1) : 0;
    const bool sleep = awayFrames_ > kSettleFrames;
    if (sleep != asleep_) {
        asleep_ = sleep;
        SetLayoutAwake(!sleep);
    }
    if (asleep_) RestUntilMoved();
}

void SleepWhileAway::RestUntilMoved() {
    // Resting, it can only be moved by a clip, which plays on it or on an object above it, and
    // its scale and the canvas's width only change with the size of the screen: it sleeps
    // itself until one of those clips starts or the screen changes size. (What moves it by
    // hand wakes it with SetLateUpdating.)
    // While such a clip plays it looks every frame.
    std::vector<engine::Animated*> movers;
    for (engine::GameObject* object = &gameObject(); object; object = object->parent())
        for (const auto& component : object->components())
            if (auto* clips = engine::ComponentCast<engine::Animated>(component.get())) {
                if (clips->scheduled()) return;
                movers.push_back(clips);
            }
    for (engine::Animated* clips : movers) SleepUntil(clips->started());
    SleepUntil(app().Service<engine::FrameView>().resized);
}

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

void BalanceLines::Start() {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        fullWidth_ = rect->GetSize().x;
}

void BalanceLines::LateUpdate() {
    auto* text = gameObject().GetComponent<engine::Text>();
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!text || !rect || fullWidth_ <= 0.0f) return;
    const auto* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    if (text->text == measuredText_ && scale == measuredScale_) return;
    measuredText_ = text->text;
    measuredScale_ = scale;
    const std::size_t lines = text->Layout(scale, fullWidth_)->lines.size();
    float width = fullWidth_;
    if (lines > 1) {
        // The line count only grows as the width shrinks: halve the range between a width
        // that needs more lines and one that does not.
        float tooNarrow = fullWidth_ / static_cast<float>(lines) * 0.5f;
        for (int i = 0; i < 14 && width - tooNarrow > 1.0f; ++i) {
            const float middle = 0.5f * (width + tooNarrow);
            if (text->Layout(scale, middle)->lines.size() <= lines)
                width = middle;
            else
                tooNarrow = middle;
        }
        // A little more than the least, so rounding at draw time cannot push a word over.
        width = std::min(fullWidth_, std::ceil(width) + 2.0f);
    }
    const float grow = width - rect->GetSize().x;
    if (grow != 0.0f) rect->sizeDelta.x += grow;
}

void ShrinkToFit::Start() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) fullSize_ = text->fontSize;
}

void ShrinkToFit::LateUpdate() {
    auto* text = gameObject().GetComponent<engine::Text>();
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!text || !rect || fullSize_ <= 0) return;
    const float width = rect->GetSize().x;
    const auto* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    if (text->text == measuredText_ && width == measuredWidth_ && scale == measuredScale_) return;
    measuredText_ = text->text;
    measuredWidth_ = width;
    measuredScale_ = scale;
    text->fontSize = fullSize_;
    while (text->fontSize > minSize) {
        const auto block = text->Layout(scale, width);
        if (block->lines.size() <= 1 && block->size.x / scale <= width) break;
        --text->fontSize;
    }
}

}  // namespace quillory::standard
