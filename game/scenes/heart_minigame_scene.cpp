#include <string>

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/ui/accessible.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/ui/text.h"
#include "game/minigames/heart/card.h"
#include "game/minigames/heart/heart_minigame.h"
#include "game/scenes/minigame_scenes.h"
#include "game/scenes/minigame_shell.h"

namespace quillory {

using engine::Clip;
using engine::Curve;
using engine::Ease;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// A board of 4 x 4 cards, eight pairs, and a minute to find them: a relaxed first round takes
// about forty seconds, so there is time to spare but not to dawdle.
constexpr int kColumns = 4;
constexpr int kRows = 4;
constexpr int kFaces = kColumns * kRows / 2;
constexpr float kTimeLimit = 60.0f;

// Cards of 220 x 280 canvas units (well above a fingertip) with 28 between them.
constexpr float kCardWidth = 220.0f;
constexpr float kCardHeight = 280.0f;
constexpr float kGap = 28.0f;
constexpr float kBoardWidth = kColumns * kCardWidth + (kColumns - 1) * kGap;
constexpr float kBoardHeight = kRows * kCardHeight + (kRows - 1) * kGap;
constexpr float kBoardDrop = 60.0f;  // below the middle, leaving room for the clock above

// Turning over: the card narrows to an edge, shows its other side, and widens again.
constexpr float kTurn = 0.24f;

Clip Turn(const std::string& name, const engine::Sprite& from, const engine::Sprite& to,
          bool faceShown) {
    const float half = kTurn / 2;
    return Clip(name, kTurn)
        .Scale("", Curve<Vec2>{{0.0f, {1, 1}}, {half, {0.0f, 1.05f}}, {kTurn, {1, 1}, Ease::Out}})
        .Sprites("", Curve<engine::Sprite>{{0.0f, from}, {half, to}})
        .Active("Face", Curve<bool>{{0.0f, !faceShown}, {half, faceShown}});
}

}  // namespace

void BuildHeartMinigame(engine::Scene& scene) {
    auto& assets = scene.app().Service<engine::Assets>();
    minigame::Shell shell = minigame::BuildShell(scene);
    const engine::Sprite back = assets.LoadSprite("sprites/minigames/heart/card_back.svg");
    const engine::Sprite front = assets.LoadSprite("sprites/minigames/heart/card_front.svg");

    ui::Node board(shell.canvas, "Cards");
    board.Anchor(ui::anchor::Center).Size(kBoardWidth, kBoardHeight).Pos(0, -kBoardDrop);
    // The board folds away at the end, leaving the clock alone in the middle.
    auto& boardStates = board.Add<engine::Animator>();
    boardStates.AddState("Playing", Clip("Playing", 0.01f));
    boardStates.AddState(
        "GameOver",
        Clip("GameOver", 0.45f)
            .Scale("", Curve<Vec2>{{0.0f, {1, 1}}, {0.15f, {1.04f, 1.04f}}, {0.45f, {0, 0}}}));

    ui::Node clock = minigame::ScoreBadge(shell.canvas, "Countdown",
                                          std::to_string(static_cast<int>(kTimeLimit)));
    // Hung from the middle like the board, so the end can bring it to the centre whatever the
    // screen's height.
    const float clockAbove = kBoardHeight / 2 - kBoardDrop + 40.0f + 75.0f;
    clock.Anchor(ui::anchor::Center).Pos(0, clockAbove);
    auto& clockStates = clock.Add<engine::Animator>();
    clockStates.AddState("Playing", Clip("Playing", 0.01f));
    clockStates.AddState(
        "GameOver",
        Clip("GameOver", 0.6f)
            .Position("", Curve<Vec2>{{0.0f, {0, clockAbove}}, {0.45f, {0, 0}, Ease::Out}})
            .Scale("", Curve<Vec2>{{0.0f, {1, 1}}, {0.6f, {1.7f, 1.7f}, Ease::BackOut}}));

    auto& game = shell.canvas.Add<HeartMinigame>();
    game.time = kTimeLimit;
    game.countdown = &clock.Get<engine::Text>();
    game.cardsParent = &board.object();
    engine::App& app = scene.app();
    game.words = {minigame::Say(app, "readerCard"),        minigame::Say(app, "readerFaceDown"),
                  minigame::Say(app, "readerCardShowing"), minigame::Say(app, "readerCardFound"),
                  minigame::Say(app, "readerPair"),        minigame::Say(app, "readerNoPair")};
    for (int i = 1; i <= kFaces; ++i) {
        const engine::Sprite face =
            assets.LoadSprite("sprites/minigames/heart/face_" + std::to_string(i) + ".svg");
        game.hearts.push_back(face);
        game.hearts.push_back(face);
        const std::string name = minigame::Say(app, "readerHeartFace" + std::to_string(i));
        game.faceNames.push_back(name);
        game.faceNames.push_back(name);
    }

    for (int i = 0; i < kColumns * kRows; ++i) {
        const float x = static_cast<float>(i % kColumns) * (kCardWidth + kGap);
        const float y = static_cast<float>(i / kColumns) * (kCardHeight + kGap);
        ui::Node card(board, "Card" + std::to_string(i + 1));
        card.Anchor(ui::anchor::TopLeft)
            .Size(kCardWidth, kCardHeight)
            .Pos(x + kCardWidth / 2, -(y + kCardHeight / 2))
            .Image(back);
        Card& logic = card.Add<Card>();
        logic.number = i + 1;
        card.Add<engine::Accessible>();
        // The turn is the card's answer to a tap; a tint that lingers on the last card tapped
        // would only blur the faces.
        card.Button([&logic] { logic.ButtonClicked(); }).NoTransition();
        ui::Node face = card.Child("Face");
        face.Fill(-20, 10, -20, 20)
            .Image(engine::Sprite{})
            .PreserveAspect()
            .RaycastTarget(false)
            .Active(false);
        // A found pair wears a tick in the corner, so it stands apart from two cards that
        // are only turned; it turns with the face.
        ui::Node found = face.Child("Found");
        found.Anchor(ui::anchor::BottomRight)
            .Pivot(1.0f, 0.0f)
            .Size(76, 76)
            .Pos(-34, -6)
            .Image("sprites/ui/check.svg")
            .PreserveAspect()
            .RaycastTarget(false);
        found.Active(false);
        logic.foundMark = &found.object();
        auto& states = card.Add<engine::Animator>();
        states.AddState("Down", Clip("Down", 0.01f));
        states.AddState("Reveal", Turn("Reveal", back, front, true));
        states.AddState("Hide", Turn("Hide", front, back, false));
        // With keys the ring starts on the first card, not on the way out.
        if (i == 0) card.Add<engine::KeyboardStop>().startsHere = true;
        game.cardsToMatch.push_back(&logic);
    }
    minigame::BuildEnding(shell, {{"Won", "endWellDone"}, {"TimeUp", "endTimeUp"}},
                          ui::anchor::Center, -kBoardDrop - 250.0f);
    minigame::RaiseExitButton(shell);
}

}  // namespace quillory
