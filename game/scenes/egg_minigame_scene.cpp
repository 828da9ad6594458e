#include <string>

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/ui/accessible.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_stop.h"
#include "game/core/palette.h"
#include "game/minigames/egg/egg_minigame.h"
#include "game/scenes/minigame_scenes.h"
#include "game/scenes/minigame_shell.h"

namespace quillory {

using engine::Clip;
using engine::Curve;
using engine::Ease;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

constexpr int kPictures = 19;  // egg_1.svg ... egg_19.svg: whole, cracking, hatched
constexpr float kEggSize = 1100.0f;
constexpr float kTimerWidth = 460.0f;
constexpr Vec2 kOutline{760, 800};  // the egg (then the chick) and its nest, in the margins

}  // namespace

void BuildEggMinigame(engine::Scene& scene) {
    minigame::Shell shell = minigame::BuildShell(scene);
    auto& assets = scene.app().Service<engine::Assets>();

    // The controller's own object gives the egg's rest scale.
    ui::Node holder(shell.canvas, "EggMinigame");
    holder.Fill();
    auto& game = holder.Add<EggMinigame>();
    for (int i = 1; i <= kPictures; ++i)
        game.eggSprites.push_back(
            assets.LoadSprite("sprites/minigames/egg/egg_" + std::to_string(i) + ".svg"));

    // Anywhere on the screen is the egg to tap: fast tapping should not have to aim.
    ui::Node button(holder, "EggButton");
    button.Fill()
        .Image(palette::kClearWhite)
        .Button([&game] { game.IncreaseEgg(); })
        .NoTransition();
    button.Add<engine::Accessible>().SetLabel(minigame::Say(scene.app(), "readerEgg"));
    game.readAs = &button.object();
    game.tapsLeft = minigame::Say(scene.app(), "readerEggTapsLeft");
    game.oneTapLeft = minigame::Say(scene.app(), "readerEggTapLeft");

    ui::Node egg(holder, "Egg");
    egg.Anchor(ui::anchor::Center)
        .Size(kEggSize, kEggSize)
        .Pos(0, -40)
        .Image(game.eggSprites[0])
        .PreserveAspect()
        .RaycastTarget(false);
    game.egg = &egg.object();
    // With keys the egg is the button: the ring goes round the egg in its nest (not round
    // the picture's margins, wider than a phone) and pulses with it, and the first key taps.
    ui::Node outline(egg, "EggOutline");
    outline.Anchor(ui::anchor::Center).Size(kOutline.x, kOutline.y).Pos(0, -10);
    auto& keys = button.Add<engine::KeyboardStop>();
    keys.frame = &outline.rect();
    keys.startsHere = true;

    ui::Node timer = minigame::ScoreBadge(shell.canvas, "Timer", "0.00s", kTimerWidth);
    game.timer = &timer.object();
    const Vec2 rest = timer.rect().anchoredPosition();
    // Stopped: the time comes down towards the chick, larger, on a butter pill.
    auto& animator = timer.Add<engine::Animator>();
    animator.AddState("Idle", Clip("Idle", 0.1f));
    animator.AddState(
        "GameOver",
        Clip("GameOver", 0.6f)
            .Position("", Curve<Vec2>{{0.0f, rest}, {0.45f, rest + Vec2{0, -170}, Ease::Out}})
            .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                   {0.3f, {1.5f, 1.5f}, Ease::Out},
                                   {0.6f, {1.35f, 1.35f}, Ease::InOut}})
            .Tint("", Curve<engine::Color>{{0.0f, palette::kWhite},
                                           {0.3f, palette::kButter, Ease::Out}}));
    minigame::BuildEnding(shell, {{"Hatched", "endHatched"}},
                          ui::anchor::Bottom, 300.0f);
    minigame::RaiseExitButton(shell);
}

}  // namespace quillory
