#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sprite.h"

namespace quillory {

class Thing;

// Holds the stage images of every kind and switches the Thing to another kind.
class ThingContainer : public engine::Component {
public:
    using SpriteSet = std::vector<engine::Sprite>;

    engine::Ref<Thing> thing;
    SpriteSet heart, heartDark, butterfly, flower, egg, kimon, cake;  // set in the scene

    void Start() override;
    // Switches to the kind of the menu button named pressedButton ("HeartButton", ...).
    void ChangeThing(std::string_view pressedButton);
};

}  // namespace quillory
