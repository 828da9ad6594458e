#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {

// A sheet that answers the back key itself while it is the screen in front (what a tap in the
// middle of the screen reaches lies on it): the event system gives it Escape, and nothing
// behind it hears the key in that frame.
class BackKeyTarget : public Component {
public:
    std::function<void()> onBack;  // set in the scene: closes the sheet
};

}  // namespace engine
