#include "game/scenes/world_sample.h"

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/particle_burst.h"
#include "engine/core/app.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "game/core/palette.h"

namespace quillory {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

engine::Sprite Picture(std::string path, int size) {
    return std::make_shared<const engine::SpriteData>(
        engine::SpriteData{std::move(path), size, size});
}

GameObject& Place(engine::Scene& scene, std::string name, Vec2 at) {
    GameObject& object = scene.CreateRoot(std::move(name));
    object.transform().position = at;
    return object;
}

engine::SpriteRenderer& Picture(GameObject& object, engine::Sprite sprite, Vec2 size,
                                Color color = Color::White(), int order = 0) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    renderer.color = color;
    renderer.sortingOrder = order;
    return renderer;
}

// A puff of sparkles where the ball touched down; the copy goes once the last one fades.
void Sparkles(GameObject& o, const engine::Sprite& sparkle) {
    auto& burst = o.AddComponent<engine::ParticleBurst>();
    burst.count = 10;
    burst.speed = {1.5f, 3.0f};
    burst.direction = 90.0f;
    burst.spread = 150.0f;
    burst.gravity = {0.0f, -6.0f};
    burst.lifetime = {0.35f, 0.6f};
    burst.sizeOverLife = {{0, 0.45f}, {1, 0.15f, engine::Ease::Out}};
    burst.sprite = sparkle;
    burst.color = palette::art::kButter;
    burst.sortingOrder = 2;
    o.AddComponent<engine::Animation>();
}

class LandingSparkles : public engine::Component, public engine::CollisionHandler {
public:
    explicit LandingSparkles(engine::Sprite sparkle) : sparkle_(std::move(sparkle)) {}

    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        GameObject& copy = app().Instantiate(
            [this, at = collision.point](GameObject& o) {
                o.transform().position = at;
                Sparkles(o, sparkle_);
            },
            nullptr, "Sparkles");
        StartRoutine(DestroyWhenDone(engine::Ref<GameObject>(&copy)));
    }

private:
    engine::Routine DestroyWhenDone(engine::Ref<GameObject> copy) {
        // A named wait: g++ 12 frees the captures of a temporary awaiter twice.
        engine::Until done{[copy] {
            auto* o = copy.TryGet();
            return !o || !o->GetComponent<engine::Animation>()->IsPlaying();
        }};
        co_await done;
        app().Destroy(copy.TryGet());
    }

    engine::Sprite sparkle_;
};

}  // namespace

void BuildWorldSample(engine::Scene& scene) {
    const engine::Sprite sparkle = Picture("sprites/ui/sparkle.svg", 256);

    auto& camera = Place(scene, "Main Camera", {0.0f, 0.0f}).AddComponent<engine::Camera>();
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = palette::art::kCream;

    GameObject& heart = Place(scene, "Heart", {0.0f, 2.4f});
    Picture(heart, Picture("sprites/things/heart/heart_8.svg", 1000), {3.0f, 3.0f});
    auto& glow = heart.AddComponent<engine::Animation>();
    glow.AddClip(engine::Clip("Glow", 1.6f, engine::WrapMode::Loop)
                     .Scale("", {{0, {1, 1}},
                                 {0.8f, {1.06f, 1.06f}, engine::Ease::InOut},
                                 {1.6f, {1, 1}, engine::Ease::InOut}}));
    glow.playAutomatically = true;

    Picture(Place(scene, "Sparkle", {-1.7f, 3.9f}), sparkle, {0.7f, 0.7f}, Color::White(), 1);
    Picture(Place(scene, "Sparkle", {1.75f, 1.3f}), sparkle, {0.5f, 0.5f}, Color::White(), 1)
        .flipX = true;

    GameObject& box = Place(scene, "Box", {0.0f, -3.0f});
    Picture(box, nullptr, {3.6f, 0.6f}, palette::art::kMint);
    box.AddComponent<engine::BoxCollider2D>().SetSize({3.6f, 0.6f});

    GameObject& ball = Place(scene, "Ball", {0.8f, 0.4f});
    // The button's face fills 228 of its 256 units: drawn this much larger, the face is the
    // collider's one-unit disc.
    Picture(ball, Picture("sprites/ui/round_button.svg", 256), {1.12f, 1.12f}, palette::art::kCoral,
            1);
    ball.AddComponent<engine::Rigidbody2D>();
    auto& shape = ball.AddComponent<engine::CircleCollider2D>();
    shape.SetRadius(0.5f);
    shape.SetBounciness(0.35f);
    ball.AddComponent<LandingSparkles>(sparkle);
}

}  // namespace quillory
