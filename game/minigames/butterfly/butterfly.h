#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/contacts.h"

namespace engine {
class Rigidbody2D;
}

namespace quillory {

class ButterflyMinigame;

// The player's butterfly: it falls, and every tap (or Space, or Up) pushes it up.
class Butterfly : public engine::Component, public engine::TriggerHandler {
public:
    float upValue = 0.0f;   // set in the scene: the push of one tap
    float maxSpeed = 0.0f;  // set in the scene: the speed a tap starts from at most
    engine::Ref<ButterflyMinigame> gameController;
    engine::Ref<engine::Rigidbody2D> rb;

    void Start() override;
    void Update() override;
    // One push up, from a tap or from Space or Up.
    void Flap();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace quillory
