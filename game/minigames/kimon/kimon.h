#pragma once

#include "engine/core/component.h"
#include "engine/physics/contacts.h"

namespace quillory {

// The kimon itself: a ball that hits it scores and is flung away through everything.
class Kimon : public engine::Component, public engine::CollisionHandler {
public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace quillory
