#include <string>

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/assets.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/world/sprite_renderer.h"
#include "game/core/palette.h"
#include "game/minigames/butterfly/butterfly.h"
#include "game/minigames/butterfly/butterfly_marker.h"
#include "game/minigames/butterfly/butterfly_minigame.h"
#include "game/minigames/butterfly/flower.h"
#include "game/scenes/minigame_scenes.h"
#include "game/scenes/minigame_shell.h"

namespace quillory {

using engine::Clip;
using engine::Curve;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;

namespace {

// The world: 10 units from the bottom of the screen to its top, about 5.6 across a phone.
// The butterfly keeps to the left third, so a flower is in sight for some 2.8 seconds before
// it reaches it, and the next one follows 1.8 seconds later. Flowers keep to the middle 5.2
// units, with room above the ground and below the score to slip past a bad one. Played by a
// simple script that chases good flowers and dodges bad ones, a round of this lasts about a
// minute on average (at 1.5 s, 2 units/s and the full height: half that).
constexpr float kButterflyX = -1.2f;
constexpr float kSpawnEvery = 1.8f;
constexpr float kFlowerSpeed = 1.8f;
constexpr float kFlowerLow = -2.6f;
constexpr float kFlowerHigh = 2.6f;  // below the score
// A tap cuts the speed to 1 unit a second and then adds 5.6 upwards (280 N for one 0.02 s
// step on a 1 kg butterfly, under 1.6 times the world's gravity): every tap from a fall, short
// or long, hops about 0.6 units, and tapping about twice a second holds the height. Tapping
// faster climbs, slower sinks, gently enough to steer by; a few quick taps do not throw the
// butterfly across the screen, as the cut speed is where every push starts.
constexpr float kUpValue = 280.0f;
constexpr float kMaxSpeed = 1.0f;
constexpr float kGravityScale = 1.6f;
constexpr float kMass = 1.0f;

constexpr float kFlowerSize = 1.5f;
constexpr float kButterflySize = 1.5f;

engine::ObjectBuilder FlowerTemplate(engine::App& app, const std::string& picture,
                                     const std::string& tag, float radius) {
    const engine::Sprite sprite =
        app.Service<engine::Assets>().LoadSprite("sprites/minigames/butterfly/" + picture);
    return [sprite, tag, radius](GameObject& o) {
        o.SetTag(tag);
        // Out of sight until its start puts it at the right edge.
        o.transform().position = {1000.0f, 0.0f};
        auto& renderer = o.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.size = {kFlowerSize, kFlowerSize};
        renderer.sortingOrder = 1;
        o.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
        auto& flower = o.AddComponent<Flower>();
        flower.speed = kFlowerSpeed;
        flower.yMin = kFlowerLow;
        flower.yMax = kFlowerHigh;
    };
}

GameObject& BuildButterfly(engine::Scene& scene) {
    auto& assets = scene.app().Service<engine::Assets>();
    GameObject& butterfly = scene.CreateRoot("Butterfly");
    butterfly.transform().position = {kButterflyX, 0.5f};
    auto& body = butterfly.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(kGravityScale);
    body.SetMass(kMass);
    body.SetConstraints({true, false, true});
    auto& shape = butterfly.AddComponent<engine::CircleCollider2D>();
    shape.SetRadius(0.42f);
    shape.SetTrigger(true);
    auto& logic = butterfly.AddComponent<Butterfly>();
    logic.upValue = kUpValue;
    logic.maxSpeed = kMaxSpeed;
    // With keys: Space or Up flaps, and the first key of the round rings the butterfly.
    auto& keys = butterfly.AddComponent<engine::KeyboardStop>();
    keys.startsHere = true;
    keys.onKey = [&logic](engine::Key key) {
        if (key != engine::Key::Space && key != engine::Key::Up) return false;
        logic.Flap();
        return true;
    };

    // The picture is a child, so the wing beat squeezes it and not the collider.
    GameObject& wings = butterfly.AddChild("Wings");
    auto& picture = wings.AddComponent<engine::SpriteRenderer>();
    picture.sprite = assets.LoadSprite("sprites/minigames/butterfly/butterfly.svg");
    picture.size = {kButterflySize, kButterflySize};
    picture.sortingOrder = 2;

    // At rest a slow flutter; on every tap one quick full beat.
    auto& states = butterfly.AddComponent<engine::Animator>();
    states.AddState("Flutter", Clip("Flutter", 0.9f, engine::WrapMode::Loop)
                                   .Scale("Wings", Curve<Vec2>{{0.0f, {1, 1}},
                                                               {0.45f, {0.8f, 1}, Ease::InOut},
                                                               {0.9f, {1, 1}, Ease::InOut}}));
    states.AddState("Butterfly",
                    Clip("Butterfly", 0.24f)
                        .Scale("Wings", Curve<Vec2>{{0.0f, {1, 1}},
                                                    {0.1f, {0.3f, 0.94f}, Ease::Out},
                                                    {0.24f, {1, 1}, Ease::Out}}),
                    1.0f, "Flutter");
    return butterfly;
}

}  // namespace

void BuildButterflyMinigame(engine::Scene& scene) {
    engine::App& app = scene.app();
    minigame::Shell shell = minigame::BuildShell(scene);

    // The ground the butterfly must not touch.
    minigame::Meadow(scene, "sprites/minigames/butterfly/meadow.svg", -4.6f,
                     palette::art::kButterflyMeadow);
    GameObject& butterfly = BuildButterfly(scene);
    GameObject& marker = scene.CreateRoot("Butterfly Marker");
    auto& ghost = marker.AddComponent<engine::SpriteRenderer>();
    ghost.sprite =
        app.Service<engine::Assets>().LoadSprite("sprites/minigames/butterfly/butterfly.svg");
    ghost.size = {0.8f, 0.8f};
    ghost.color = palette::kGhost;
    ghost.sortingOrder = 3;
    ghost.SetEnabled(false);
    marker.AddComponent<ButterflyMarker>().butterfly = &butterfly;
    GameObject& border = scene.CreateRoot("Border Down");
    // Its top is the bottom edge of the screen: the butterfly ends as it touches it.
    border.transform().position = {0.0f, -5.5f};
    border.AddComponent<engine::BoxCollider2D>().SetSize({40.0f, 1.0f});

    engine::ui::Node counter = minigame::ScoreBadge(shell.canvas, "Counter", "0", 300.0f);
    minigame::AddScoreEnding(counter, "GameOver", -760.0f);

    auto& game = shell.canvas.Add<ButterflyMinigame>();
    game.rottenFlower = FlowerTemplate(app, "bad_flower.svg", "Bad Flower", 0.45f);
    game.goodFlower = FlowerTemplate(app, "good_flower.svg", "Good Flower", 0.55f);
    game.counterText = &counter.object();
    game.scoreWord = minigame::Say(app, "readerFlowersCaught");
    game.waitTime = kSpawnEvery;
    minigame::BuildEnding(shell, {{"BadFlower", "endBadFlower"}, {"Ground", "endGround"}, {"Missed", "endMissed"}},
                          engine::ui::anchor::Top, -1060.0f);
    minigame::RaiseExitButton(shell);
}

}  // namespace quillory
