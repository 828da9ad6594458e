#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace quillory {

class FieldLayout;

// On the cake search's scroll view: glides the field so that an item lies in the middle of the
// view, unless the whole item is in sight already. The end of the search uses it to show where
// the cake was when time ran out; it moves the content itself, so it works with the scroll
// view switched off.
class FieldGlide : public engine::Component {
public:
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<FieldLayout> layout;  // moves a grown item in from the edges; may be empty
    float seconds = 0.6f;
    float bottomClear = 12.0f;  // canvas units at the view's foot that words may cover

    void BringIntoView(engine::GameObject& item);
    // For an item about to grow `scale` times about its middle: glides the field so that the
    // grown item fits in the view where it can, and moves the item in from the view's sides
    // as it grows, so that it never pokes past them.
    void KeepInView(engine::GameObject& item, float scale);

private:
    // Starts the glide that brings the item, grown `scale` times about its middle, into view;
    // the scroll offset the view will rest at, or none for an item not in the field.
    std::optional<float> Into(engine::GameObject& item, float scale);
    engine::Routine Glide(float from, float to);
    engine::Routine Nudge(engine::Ref<engine::GameObject> item, engine::Vec2 by);

    engine::RoutineHandle glide_;
};

}  // namespace quillory
