#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace quillory {

// On the cake search's scroll view: glides the field so that an item lies in the middle of the
// view, unless the whole item is in sight already. The end of the search uses it to show where
// the cake was when time ran out; it moves the content itself, so it works with the scroll
// view switched off.
class FieldGlide : public engine::Component {
public:
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> viewport;
    float seconds = 0.6f;

    void BringIntoView(engine::GameObject& item);

private:
    engine::Routine Glide(float from, float to);
};

}  // namespace quillory
