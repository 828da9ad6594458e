#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_stop.h"
#include "game/minigames/flower/flower_minigame.h"
#include "game/scenes/minigame_scenes.h"
#include "game/scenes/minigame_shell.h"

namespace quillory {

using engine::Clip;
using engine::Curve;
using engine::Ease;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// One flower: its body (pot, stem and the heart of the bloom) and the petals round it, the
// leaves the player plucks. Sizes are those the pictures were drawn at (make_minigames.py).
struct Design {
    const char* name;
    int petals;
    float length;
    float width;
    float radius;  // of the bloom's heart: the petals start at its rim
};

constexpr Design kDesigns[] = {
    {"daisy", 12, 250, 100, 84},
    {"rose", 7, 220, 150, 78},
    {"aster", 15, 260, 82, 70},
    {"bluebell", 6, 230, 128, 80},
};

constexpr Vec2 kBodySize{1000, 1600};
constexpr Vec2 kHead{0, 240};  // the bloom's heart, from the body's centre
// The heart hangs from the canvas's centre, like the flower, so that on a taller screen it stays
// just above the bloom and still lands on it at the end.
constexpr float kHeartLift = 720.0f;
constexpr float kHeartSize = 240.0f;

constexpr float kPi = 3.14159265f;

Vec2 Along(float degrees, float distance) {
    const float a = degrees * kPi / 180.0f;
    return {-std::sin(a) * distance, std::cos(a) * distance};
}

// A small fixed irregularity per petal, so the bloom looks grown rather than stamped.
float Wobble(int i, float amount) {
    return amount * std::sin(static_cast<float>(i) * 2.39996f + 0.7f);
}

// Plucked, a petal pulls free, tumbles and drops out of the picture. It stops catching taps
// at once, so a falling petal is never plucked twice and a tap goes to the one beneath.
Clip LeafClip(engine::Image& image, Vec2 rest, float angle, int i) {
    const float side = (i % 2 == 0) ? 1.0f : -1.0f;
    const Vec2 free = rest + Along(angle, 46.0f);
    const float spin = side * (120.0f + 40.0f * std::fabs(Wobble(i, 1.0f)));
    const Vec2 drift{side * 90.0f, 0.0f};
    engine::Ref<engine::Image> picture(&image);
    return Clip("Leaf", 1.3f)
        .Position("", Curve<Vec2>{{0.0f, rest},
                                  {0.14f, free, Ease::Out},
                                  {0.5f, free + drift * 0.4f + Vec2{0, -160}},
                                  {0.9f, free + drift * 0.8f + Vec2{0, -620}},
                                  {1.3f, free + drift + Vec2{0, -1400}}})
        .Rotation("",
                  Curve<float>{
                      {0.0f, angle}, {0.14f, angle + side * 8.0f, Ease::Out}, {1.3f, angle + spin}})
        .Scale("", Curve<Vec2>{{0.0f, {1, 1}}, {0.14f, {1.1f, 1.1f}, Ease::Out}, {0.5f, {1, 1}}})
        .Alpha("", Curve<float>{{0.0f, 1.0f}, {0.8f, 1.0f}, {1.3f, 0.0f}})
        .Active("", Curve<bool>{{0.0f, true}, {1.3f, false, Ease::Step}})
        .Event(0.0f, [picture] {
            if (auto* p = picture.TryGet()) p->raycastTarget = false;
        });
}

engine::ObjectBuilder FlowerDesign(const Design& design) {
    return [design](engine::GameObject& copy) {
        auto& assets = copy.app().Service<engine::Assets>();
        const std::string folder = std::string("sprites/minigames/flower/") + design.name;
        const engine::Sprite petal = assets.LoadSprite(folder + "_petal.svg");
        ui::Node flower(copy);
        flower.Anchor(ui::anchor::Center)
            .Size(kBodySize.x, kBodySize.y)
            .Image(folder + "_body.svg")
            .RaycastTarget(false);
        const float step = 360.0f / static_cast<float>(design.petals);
        for (int i = 0; i < design.petals; ++i) {
            const float angle = step * static_cast<float>(i) + Wobble(i, step * 0.08f);
            const float length = design.length * (0.94f + 0.06f * Wobble(i + 3, 1.0f));
            const Vec2 rest = kHead + Along(angle, design.radius - 6.0f);
            ui::Node leaf = flower.Child("Leaf");
            leaf.Anchor(ui::anchor::Center)
                .Pivot(0.5f, 0.0f)
                .Size(design.width, length)
                .Pos(rest.x, rest.y)
                .Rotate(angle)
                .Image(petal)
                .AlphaHitThreshold(0.1f)
                .Button()
                .NoTransition();
            // With keys the ring starts on the top petal, not on the way out.
            if (i == 0) leaf.Add<engine::KeyboardStop>().startsHere = true;
            auto& animator = leaf.Add<engine::Animator>();
            animator.AddState("Idle", Clip("Idle", 0.1f));
            animator.AddState("Leaf", LeafClip(leaf.Get<engine::Image>(), rest, angle, i));
        }
    };
}

void BuildHeart(ui::Node& canvas, FlowerMinigame& game) {
    ui::Node heart(canvas, "Heart");
    heart.Anchor(ui::anchor::Center)
        .Size(kHeartSize, kHeartSize)
        .Pos(0, kHeartLift)
        .Image(game.fullHeart)
        .PreserveAspect()
        .RaycastTarget(false);
    game.heart = &heart.Get<engine::Image>();
    const Vec2 rest{0, kHeartLift};
    // The answer, once the last petal is off: the heart comes down onto the bloom, large,
    // and beats twice.
    const Vec2 answer = kHead;
    auto& animator = heart.Add<engine::Animator>();
    animator.AddState("Idle", Clip("Idle", 0.1f));
    animator.AddState(
        "HeartFadeIn",
        Clip("HeartFadeIn", 0.35f)
            .Alpha("", Curve<float>{{0.0f, 0.0f}, {0.2f, 1.0f, Ease::Out}})
            .Scale("", Curve<Vec2>{{0.0f, {0.6f, 0.6f}}, {0.35f, {1, 1}, Ease::BackOut}}));
    animator.AddState("FlowerMinigameFinished",
                      Clip("FlowerMinigameFinished", 2.4f)
                          .Alpha("", Curve<float>{{0.0f, 1.0f}})
                          .Position("", Curve<Vec2>{{0.0f, rest}, {0.6f, answer, Ease::InOut}})
                          .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                                 {0.6f, {2.3f, 2.3f}, Ease::BackOut},
                                                 {1.2f, {2.3f, 2.3f}},
                                                 {1.35f, {2.55f, 2.55f}, Ease::Out},
                                                 {1.55f, {2.3f, 2.3f}, Ease::InOut},
                                                 {1.7f, {2.5f, 2.5f}, Ease::Out},
                                                 {1.95f, {2.3f, 2.3f}, Ease::InOut}}));
}

}  // namespace

void BuildFlowerMinigame(engine::Scene& scene) {
    minigame::Shell shell = minigame::BuildShell(scene);
    auto& assets = scene.app().Service<engine::Assets>();

    auto& game = scene.CreateRoot("FlowerMinigame").AddComponent<FlowerMinigame>();
    for (const Design& design : kDesigns) game.flowers.push_back(FlowerDesign(design));
    game.fullHeart = assets.LoadSprite("sprites/minigames/flower/heart_full.svg");
    game.petalWord = minigame::Say(scene.app(), "readerPetal");
    game.petalsLeft = minigame::Say(scene.app(), "readerPetalsLeft");
    game.emptyHeartLight = assets.LoadSprite("sprites/minigames/flower/heart_empty_light.svg");
    game.emptyHeartDark = assets.LoadSprite("sprites/minigames/flower/heart_empty_dark.svg");

    BuildHeart(shell.canvas, game);
    minigame::BuildEnding(shell, {{"LovesMe", "endLovesMe"}, {"LovesMeNot", "endLovesMeNot"}},
                          ui::anchor::Top, -330.0f);
    minigame::RaiseExitButton(shell);
}

}  // namespace quillory
