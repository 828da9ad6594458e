#pragma once

#include "engine/core/component.h"

namespace quillory {

// One entry of the achievements screen. Its completed state is its object's tag ("C" when
// earned, "Untagged" when not), saved as 1 or 0 under the object's own name. Children: icon,
// title, description, completion mark.
class Achievement : public engine::Component {
public:
    void Start() override;
    void UpdateAchievementState(bool completed);

    static constexpr const char* kCompletedTag = "C";
    static constexpr const char* kOpenTag = "Untagged";
};

}  // namespace quillory
