#include "game/minigames/butterfly/flower.h"

#include "engine/core/app.h"
#include "engine/core/registry.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "game/minigames/butterfly/butterfly_minigame.h"

namespace quillory {

void Flower::OnEnable() {
    app().Service<engine::Registry<Flower>>().Add(this);
}

void Flower::OnDisable() {
    app().Service<engine::Registry<Flower>>().Remove(this);
}

void Flower::Start() {
    butterfly = app().Find("Butterfly");
    yPosition = app().random().Range(yMin, yMax);
    // One unit right of the screen's right edge.
    const engine::Camera* camera = engine::Camera::Main(app());
    const engine::Vec2 size = camera->outputSize();
    const engine::Vec2 corner = camera->ScreenToWorldPoint({size.x, 0.0f});
    transform().position = {corner.x + 1.0f, yPosition};
    gameController = app().FindObjectOfType<ButterflyMinigame>();
    lifeTime = 6.0f;
    StartRoutine(Die());
}

engine::Routine Flower::Die() {
    co_await engine::Seconds{lifeTime};
    app().Destroy(&gameObject());
}

void Flower::Update() {
    transform().position.x -= app().time().deltaTime * speed;
    if (failing_ || !gameObject().CompareTag("Good Flower")) return;
    const engine::GameObject* player = butterfly.TryGet();
    if (player && transform().position.x < player->transform().position.x) {
        failing_ = true;
        StartRoutine(FailedToCollect());
    }
}

// Three blinks, one alpha step a frame, then the end.
engine::Routine Flower::FailedToCollect() {
    auto* picture = gameObject().GetComponent<engine::SpriteRenderer>();
    engine::Color color = picture->color;
    for (int blink = 0; blink < 3; ++blink) {
        for (int step = 0; step < 10; ++step) {
            color.a = 1.0f - 0.1f * static_cast<float>(step);
            picture->color = color;
            co_await engine::NextFrame{};
        }
        for (int step = 0; step < 10; ++step) {
            color.a = 0.1f * static_cast<float>(step);
            picture->color = color;
            co_await engine::NextFrame{};
        }
    }
    gameController->GameOver("Missed");
}

}  // namespace quillory
