#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/contacts.h"

namespace quillory {

class KimonMinigame;

// The kimon itself: a ball that hits it scores and is flung away through everything.
class Kimon : public engine::Component, public engine::CollisionHandler {
public:
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Ref<KimonMinigame> game_;  // the score a hit raises, wired at start
};

}  // namespace quillory
