#include "game/minigames/butterfly/butterfly.h"

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/minigames/butterfly/butterfly_minigame.h"
#include "game/minigames/buzz.h"
#include "game/minigames/pointer.h"

namespace quillory {

void Butterfly::Start() {
    gameController = app().FindObjectOfType<ButterflyMinigame>();
    rb = gameObject().GetComponent<engine::Rigidbody2D>();
}

void Butterfly::Update() {
    if (PrimaryPointerDown(app().Service<engine::Input>())) Flap();
}

void Butterfly::Flap() {
    // The push acts in the next physics step, on top of the speed cut here.
    rb->AddForce({0.0f, upValue}, engine::ForceMode2D::Force);
    const engine::Vec2 velocity = rb->velocity();
    const float speed = velocity.Length();
    if (speed > maxSpeed) rb->SetVelocity(velocity * (maxSpeed / speed));
    gameObject().GetComponent<engine::Animator>()->Play("Butterfly");
}

void Butterfly::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& flower = other.gameObject();
    if (flower.CompareTag("Good Flower")) {
        app().Destroy(&flower);
        gameController->IncreaseScore();
        Buzz(app());
    } else if (flower.CompareTag("Bad Flower")) {
        gameController->GameOver("BadFlower");
        app().Destroy(&flower);
        app().Destroy(&gameObject());
    }
    if (flower.name() == "Border Down") {
        gameController->GameOver("Ground");
        app().Destroy(&gameObject());
    }
}

}  // namespace quillory
