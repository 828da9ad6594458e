#include <string>

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/assets.h"
#include "engine/ui/accessible.h"
#include "engine/ui/text.h"
#include "engine/world/sprite_renderer.h"
#include "game/core/palette.h"
#include "game/minigames/kimon/drop_point.h"
#include "game/minigames/kimon/kimon.h"
#include "game/minigames/kimon/kimon_minigame.h"
#include "game/scenes/minigame_scenes.h"
#include "game/scenes/minigame_shell.h"

namespace quillory {

using engine::Clip;
using engine::Curve;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Ten balls. The kimon stands low on the screen, rests a second and a half between moves
// and crosses most of a phone's width in a move, so a ball dropped from high up (under a
// second of fall) needs some aim and one dropped close to it hardly any.
constexpr int kBalls = 10;
constexpr float kGround = -2.6f;
constexpr float kReach = 1.3f;  // how far either side of the middle it wanders: a tall
                                // phone is 4.6 units across
constexpr float kKimonSize = 2.6f;
constexpr float kBallSize = 1.0f;
constexpr float kBallRadius = 0.35f;
// The keyboard's drop point: high over the meadow, under the badges at the top.
constexpr float kDropHeight = 2.6f;

engine::Sprite Load(engine::App& app, const std::string& name) {
    return app.Service<engine::Assets>().LoadSprite("sprites/minigames/kimon/" + name);
}

engine::SpriteRenderer& Picture(GameObject& object, engine::Sprite sprite, Vec2 size, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

Vec2 At(float x) {
    return {x, kGround};
}

GameObject& BuildKimon(engine::Scene& scene) {
    engine::App& app = scene.app();
    GameObject& kimon = scene.CreateRoot("Kimon");
    kimon.transform().position = At(0.0f);
    // The round body, a little below the picture's middle, where its feet stand.
    auto& shape = kimon.AddComponent<engine::CircleCollider2D>();
    shape.SetRadius(0.68f);
    shape.SetOffset({0.0f, -0.1f});
    kimon.AddComponent<Kimon>();

    GameObject& shadow = kimon.AddChild("Shadow");
    shadow.transform().position = {0.0f, -0.78f};
    Picture(shadow, Load(app, "shadow.svg"), {1.9f, 0.3f}, 0);
    // The picture is a child: the moves squash and tilt it, never the collider.
    GameObject& body = kimon.AddChild("Body");
    Picture(body, Load(app, "kimon.svg"), {kKimonSize, kKimonSize}, 1);

    auto& states = kimon.AddComponent<engine::Animator>();
    // Breathing while it stands.
    states.AddState("Standard", Clip("Standard", 1.2f, engine::WrapMode::Loop)
                                    .Position("", Curve<Vec2>{{0.0f, At(0.0f)}})
                                    .Scale("Body", Curve<Vec2>{{0.0f, {1, 1}},
                                                               {0.6f, {1.03f, 0.97f}, Ease::InOut},
                                                               {1.2f, {1, 1}, Ease::InOut}}));
    // Over to the left, across to the right and home, leaning into each turn.
    states.AddState("Kimon0",
                    Clip("Kimon0", 2.0f)
                        .Position("", Curve<Vec2>{{0.0f, At(0.0f)},
                                                  {0.6f, At(-kReach), Ease::InOut},
                                                  {1.4f, At(kReach), Ease::InOut},
                                                  {2.0f, At(0.0f), Ease::InOut}})
                        .Rotation("Body", Curve<float>{{0.0f, 0.0f},
                                                       {0.3f, 8.0f, Ease::Out},
                                                       {0.8f, -8.0f, Ease::InOut},
                                                       {1.6f, 8.0f, Ease::InOut},
                                                       {2.0f, 0.0f, Ease::Out}}),
                    1.0f, "Standard");
    // A quick dash to the right with a squash at each end, and a stroll back.
    states.AddState("Kimon1",
                    Clip("Kimon1", 1.3f)
                        .Position("", Curve<Vec2>{{0.0f, At(0.0f)},
                                                  {0.35f, At(kReach), Ease::Out},
                                                  {1.3f, At(0.0f), Ease::InOut}})
                        .Scale("Body", Curve<Vec2>{{0.0f, {1, 1}},
                                                   {0.1f, {0.9f, 1.08f}, Ease::Out},
                                                   {0.4f, {1.1f, 0.92f}, Ease::Out},
                                                   {0.6f, {1, 1}, Ease::InOut},
                                                   {1.3f, {1, 1}}}),
                    1.0f, "Standard");
    return kimon;
}

engine::ObjectBuilder BallTemplate(engine::App& app) {
    const engine::Sprite sprite = Load(app, "ball.svg");
    return [sprite](GameObject& o) {
        // Behind the meadow and the kimon: a ball that misses drops into the grass, and one
        // that hit falls away behind the kimon, through everything.
        Picture(o, sprite, {kBallSize, kBallSize}, -2);
        o.AddComponent<engine::Rigidbody2D>();
        auto& shape = o.AddComponent<engine::CircleCollider2D>();
        shape.SetRadius(kBallRadius);
        shape.SetBounciness(0.3f);
    };
}

}  // namespace

void BuildKimonMinigame(engine::Scene& scene) {
    engine::App& app = scene.app();
    minigame::Shell shell = minigame::BuildShell(scene);
    minigame::Meadow(scene, "sprites/minigames/kimon/meadow.svg", kGround - 0.7f,
                     palette::art::kKimonMeadow);
    GameObject& kimon = BuildKimon(scene);

    ui::Node score = minigame::ScoreBadge(shell.canvas, "Score", "0", 300.0f);
    minigame::AddScoreEnding(score, "Kimon GameOver", -700.0f);

    // The balls left, in the top-right corner: a ball and its count.
    ui::Node left(shell.canvas, "BallsBadge");
    left.Anchor(ui::anchor::TopRight)
        .Pivot(1.0f, 1.0f)
        .Size(250, 150)
        .Pos(-40, -40)
        .Image("sprites/ui/pill_button.svg", palette::kWhite)
        .KeepEnds()
        .RaycastTarget(false);
    left.Child("BallIcon")
        .Anchor(ui::anchor::Left)
        .Size(96, 96)
        .Pos(78, 0)
        .Image(Load(app, "ball.svg"))
        .RaycastTarget(false);
    ui::Node count = left.Child("Balls");
    count.Anchor(ui::anchor::Left)
        .Pivot(0.0f, 0.5f)
        .Size(130, 130)
        .Pos(122, 0)
        .Text(BallsText(kBalls), 64, palette::kText, engine::TextAnchor::MiddleLeft)
        .Bold();
    count.Get<engine::Text>().raycastTarget = false;
    count.Add<engine::Accessible>().SetRole(engine::ReaderRole::Text);

    auto& game = shell.canvas.Add<KimonMinigame>();
    game.kimon = &kimon;
    game.ballPrefab = BallTemplate(app);
    game.balls = kBalls;
    game.scoreText = &score.Get<engine::Text>();
    game.ballsText = &count.Get<engine::Text>();
    game.hitsWord = minigame::Say(app, "readerHits");
    game.ballsWord = minigame::Say(app, "readerBallsLeft");

    GameObject& drop = scene.CreateRoot("DropPoint");
    drop.transform().position = {0.0f, kDropHeight};
    auto& ghost = Picture(drop, Load(app, "ball.svg"), {kBallSize, kBallSize}, 3);
    ghost.color = palette::kGhost;
    ghost.SetEnabled(false);
    drop.AddComponent<DropPoint>().game = &game;
    drop.AddComponent<engine::Accessible>().SetLabel(minigame::Say(app, "readerDropPoint"));
    minigame::BuildEnding(shell, {{"Won", "endWellDone"}, {"NoHits", "endNoHits"}},
                          engine::ui::anchor::Top, -1000.0f);
    minigame::RaiseExitButton(shell);
}

}  // namespace quillory
