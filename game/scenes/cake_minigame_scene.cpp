#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/minigames/cake/cake_minigame.h"
#include "game/minigames/cake/field_glide.h"
#include "game/minigames/cake/field_layout.h"
#include "game/scenes/minigame_scenes.h"
#include "game/scenes/minigame_shell.h"

namespace quillory {

using engine::Clip;
using engine::Curve;
using engine::Ease;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// The field: a hundred sweets over about two screens, one of them the cake, in 30 seconds.
constexpr int kItems = 100;
constexpr float kTimeLimit = 30.0f;
constexpr int kColumns = 5;
constexpr Vec2 kCell{180, 180};
constexpr Vec2 kItem{230, 230};  // larger than a cell: neighbours overlap
constexpr float kFieldTop = 250.0f;
constexpr float kWinScale = 1.9f;  // the most the found cake grows
constexpr float kRing = 330.0f;    // the ring round the cake when time ran out
constexpr float kEndingY = 150.0f;      // the ending's words, above the bottom edge
constexpr float kEndingClear = 270.0f;  // what they cover of the field
constexpr const char* kDecoys[] = {"cupcake",    "donut",  "macaron", "icecream",
                                   "strawberry", "cookie", "candy"};

// One item of the field. Only the cake is given a button and hit-testing; the others let taps
// and drags through to the scroll view.
void Item(engine::GameObject& copy) {
    ui::Node item(copy);
    item.Size(kItem.x, kItem.y).Image(engine::Sprite{}).PreserveAspect().RaycastTarget(false);
    // With keys the ring searches the field item by item, as the eye does: every item is a
    // stop, and Enter on any but the cake does nothing, as a tap does.
    item.Add<engine::KeyboardStop>();
    auto& animator = item.Add<engine::Animator>();
    animator.AddState("Idle", Clip("Idle", 0.1f));
    // Found: the cake springs up over its neighbours and bounces.
    animator.AddState("Cake", Clip("Cake", 1.2f)
                                  .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                                         {0.35f, {kWinScale, kWinScale}, Ease::BackOut},
                                                         {0.6f, {1.6f, 1.6f}, Ease::InOut},
                                                         {0.8f, {1.8f, 1.8f}, Ease::Out},
                                                         {1.2f, {1.7f, 1.7f}, Ease::InOut}}));
}

}  // namespace

void BuildCakeMinigame(engine::Scene& scene) {
    minigame::Shell shell = minigame::BuildShell(scene);
    auto& assets = scene.app().Service<engine::Assets>();

    ui::Node field(shell.canvas, "Field");
    field.Anchor(ui::anchor::Stretch).Fill(0, kFieldTop, 0, 0).ScrollRect(false, true);
    ui::Node content = field.Content();
    auto& layout = content.Add<FieldLayout>();
    layout.columns = kColumns;
    layout.cellSize = kCell;
    layout.itemSize = kItem;
    layout.jitter = 26.0f;
    layout.padding = {0, 0, 40, 60};
    layout.fitContent = true;
    auto& glide = field.Add<FieldGlide>();
    glide.content = &content.rect();
    glide.viewport = field.Get<engine::ScrollRect>().viewport.TryGet();
    glide.layout = &layout;
    glide.bottomClear = kEndingClear;

    auto& game = scene.CreateRoot("CakeMinigame").AddComponent<CakeMinigame>();
    for (const char* decoy : kDecoys)
        game.sprites.push_back(
            assets.LoadSprite(std::string("sprites/minigames/cake/") + decoy + ".svg"));
    game.cakeSprite = assets.LoadSprite("sprites/minigames/cake/cake.svg");
    game.itemTemplate = Item;
    game.contentHolder = &content.object();
    game.field = &field.Get<engine::ScrollRect>();
    game.amountOfObjects = kItems;
    game.itemWord = minigame::Say(scene.app(), "readerSweet");
    game.columns = kColumns;
    game.time = kTimeLimit;
    game.glide = &glide;
    game.winScale = kWinScale;
    // Time up: a glow and a ring breathe round the cake, wherever it lies.
    const engine::Sprite ring = assets.LoadSprite("sprites/minigames/cake/found_ring.svg");
    game.timeUpMark = [ring](engine::GameObject& object) {
        ui::Node mark(object);
        mark.Anchor(ui::anchor::Center).Size(kRing, kRing).Image(ring).RaycastTarget(false);
        auto& clips = object.AddComponent<engine::Animation>();
        clips.AddClip(Clip("Breathe", 1.2f, engine::WrapMode::Loop)
                          .Scale("", Curve<Vec2>{{0.0f, {0.92f, 0.92f}},
                                                 {0.6f, {1.08f, 1.08f}, Ease::InOut},
                                                 {1.2f, {0.92f, 0.92f}, Ease::InOut}}));
        clips.playAutomatically = true;
    };

    ui::Node countdown =
        minigame::ScoreBadge(shell.canvas, "Countdown", CakeMinigame::CountdownText(kTimeLimit));
    game.countdown = &countdown.Get<engine::Text>();
    const Vec2 rest = countdown.rect().anchoredPosition();
    // Over: the seconds swell on a butter pill, and the field glides to the cake if it lies
    // out of sight, so the player sees where it was.
    auto& animator = countdown.Add<engine::Animator>();
    animator.AddState("Idle", Clip("Idle", 0.1f));
    animator.AddState("GameOver",
                      Clip("GameOver", 0.6f)
                          .Position("", Curve<Vec2>{{0.0f, rest}})
                          .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                                 {0.3f, {1.25f, 1.25f}, Ease::BackOut},
                                                 {0.6f, {1.15f, 1.15f}, Ease::InOut}})
                          .Tint("", Curve<engine::Color>{{0.0f, palette::kWhite},
                                                         {0.3f, palette::kButter, Ease::Out}})
                          .Event(0.0f, [&game, &glide] {
                              if (engine::GameObject* cake = game.winnerImage())
                                  glide.BringIntoView(*cake);
                          }));
    minigame::BuildEnding(shell, {{"Found", "endFoundIt"}, {"TimeUp", "endTimeUp"}},
                          ui::anchor::Bottom, kEndingY);
    minigame::RaiseExitButton(shell);
}

}  // namespace quillory
