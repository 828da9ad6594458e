#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace quillory {

// What the Thing and the main screen tell the achievements, and the entries they show. The
// achievement controller is the one; the rest of the game knows it only through this.
class Achievements : public engine::Component {
public:
    // One counted tap on the Thing, for the current kind.
    virtual void IncreasePressCount() = 0;
    // A Thing of the current kind reached its last stage.
    virtual void IncreaseCompleteCount() = 0;
    // The dots earned and not yet spent, reported every frame.
    virtual void IncreaseNotificationDotHighScore(std::int32_t notifAmount) = 0;
    // Every achievement and counter thrown away; the Thing starts over.
    virtual void ResetAllAchievements() = 0;
    // The entries of the achievements screen, in rule order.
    virtual const std::vector<engine::Ref<engine::GameObject>>& Entries() const = 0;
};

}  // namespace quillory
