#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/core/layout_fit.h"

namespace engine {
class GameObject;
}

namespace quillory::standard {

// On a screen or sheet that slides between its starting place (out of view) and (0, 0): while
// it rests at its start, or farther out along the same line, the layout under it (fits and
// scroll views) sleeps, and so does this until a clip that may move it starts or the screen
// changes size; the layout wakes when the screen moves or the screen's scale changes.
class SleepWhileAway : public engine::Component {
protected:
    void Start() override;
    void LateUpdate() override;

private:
    void RestUntilMoved();
    void SetLayoutAwake(bool awake);
    static constexpr int kSettleFrames = 2;
    static constexpr float kScaleToCome = -1.0f;
    float awayX_ = 0.0f, awayY_ = 0.0f;
    int awayFrames_ = 0;
    float scale_ = 0.0f;
    bool asleep_ = false;
};

// Keeps its label's rectangle exactly as tall as the wrapped text, so a paragraph in a stack
// makes room for itself in every language.
class FitTextHeight : public LayoutFit {
protected:
    void LateUpdate() override;

private:
    // What the height was last measured for: only a new text, width or screen scale needs a
    // new layout (text is laid out in screen pixels, so a smaller screen can wrap sooner).
    std::string measuredText_;
    float measuredWidth_ = -1.0f;
    float measuredScale_ = -1.0f;
};

// Narrows its label, about its own centre, to the least width that keeps the text on as few
// lines as the full width gives, so a sentence breaks into lines of about the same length
// instead of leaving one word alone on the last. The label's width when it starts is the
// most it may take. Measured at the screen's scale, since a smaller screen can wrap sooner.
class BalanceLines : public LayoutFit {
protected:
    void Start() override;
    void LateUpdate() override;

private:
    float fullWidth_ = 0.0f;
    std::string measuredText_;
    float measuredScale_ = -1.0f;
};

// Keeps a one-line label on one line inside its rectangle: when the text at its authored
// size is too wide (a long word in one language, or hinting on a small screen), a smaller
// size down to minSize.
class ShrinkToFit : public LayoutFit {
public:
    int minSize = 30;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    int fullSize_ = 0;
    std::string measuredText_;
    float measuredWidth_ = -1.0f;
    float measuredScale_ = -1.0f;
};

}  // namespace quillory::standard
