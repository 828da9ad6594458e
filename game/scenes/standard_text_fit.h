#pragma once

#include <string>

#include "engine/core/component.h"

namespace quillory::standard {

// Keeps its label's rectangle exactly as tall as the wrapped text, so a paragraph in a stack
// makes room for itself in every language.
class FitTextHeight : public engine::Component {
protected:
    void LateUpdate() override;

private:
    // What the height was last measured for: only a new text, width or screen scale needs a
    // new layout (text is laid out in screen pixels, so a smaller screen can wrap sooner).
    std::string measuredText_;
    float measuredWidth_ = -1.0f;
    float measuredScale_ = -1.0f;
};

}  // namespace quillory::standard
