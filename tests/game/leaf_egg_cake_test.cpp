// The leaf, egg and cake minigames, played through their scenes.
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/minigames/cake/cake_minigame.h"
#include "game/minigames/cake/field_glide.h"
#include "game/minigames/egg/egg_minigame.h"
#include "game/minigames/flower/flower_minigame.h"
#include "game/scenes/minigame_scenes.h"
#include "tests/game/game_fixture.h"

using quillory::CakeMinigame;
using quillory::EggMinigame;
using quillory::FlowerMinigame;

namespace {

// Drives the flower, egg and cake minigames the way a player would, frame by frame. Each scene
// test loads a scene through Play, which lets it change the game component before the first frame,
// then acts on it and steps the session. Actions go either through real input with Tap or straight
// to a method or button, and the outcome is read from component state, animator states and the
// active scene's name. Waiting is counted in frames at 60 a second, so the end of a game shows as
// the moment "Standard" replaces the scene under test.
struct LeafEggCakeFixture : GameFixture {
    // Loads a minigame scene, changed by `adjust` before its first frame, and runs that frame.
    template <class Game, class Adjust>
    Game& Play(void (*build)(engine::Scene&), Adjust adjust) {
        // Both captures are by value, because the scene function outlives the parameters of this
        // call. The adjustment runs after the build, so the builder must already have created the
        // Game component that is dereferenced here.
        app().RegisterScene("Minigame under test", [build, adjust](engine::Scene& scene) {
            build(scene);
            adjust(*scene.app().FindObjectOfType<Game>());
        });
        app().LoadScene("Minigame under test");
        // The load has to be finished after these frames, as the game is looked up and
        // dereferenced right afterwards.
        session->Frames(2);
        return *app().FindObjectOfType<Game>();
    }
    template <class Game>
    Game& Play(void (*build)(engine::Scene&)) {
        return Play<Game>(build, [](Game&) {});
    }
    engine::GameObject& Flower() { return *app().Find("Flower"); }
    // Taps an object's centre as a finger would, through the hit test.
    void Tap(engine::GameObject& object) {
        // Collect comes before the rect is read, here and in HitAt, so that the point matches the
        // current layout. Input wants pixels, hence the conversion; a rect at x 100 with width 40
        // gives canvas x 120 first.
        auto* rect = object.GetComponent<engine::RectTransform>();
        engine::Canvas* canvas = rect->canvas();
        canvas->Collect();
        const engine::Rect r = rect->CanvasRect();
        const engine::Vec2 pixels = canvas->CanvasToPixels({r.x + r.w / 2, r.y + r.h / 2});
        auto& input = app().Service<engine::Input>();
        input.OnMouseMove(pixels);
        // Press and release fall in separate frames, so a tap costs two frames of game time. Tests
        // that count seconds afterwards start from the release frame.
        input.OnMouseButton(0, true, pixels);
        session->Frame();
        input.OnMouseButton(0, false, pixels);
        session->Frame();
    }
    // Returns the topmost object at the centre, which may be a different one; callers compare it
    // with the object they asked about. Unlike Tap, it passes canvas units to the raycast and runs
    // no frame.
    engine::GameObject* HitAt(engine::GameObject& object) {
        auto* rect = object.GetComponent<engine::RectTransform>();
        rect->canvas()->Collect();
        const engine::Rect r = rect->CanvasRect();
        return app().Service<engine::EventSystem>().RaycastTop({r.x + r.w / 2, r.y + r.h / 2});
    }
    void WaitSeconds(float seconds) {
        // Rounding keeps a product that lands just under a whole number from losing a frame: 1.4
        // seconds become 84 frames.
        session->Frames(static_cast<int>(std::lround(seconds * 60)));
    }
};

}  // namespace

TEST_F(LeafEggCakeFixture, TheFlowerStandsBehindTheCanvasWithAButtonOnEveryLeaf) {
    auto& game = Play<FlowerMinigame>(quillory::BuildFlowerMinigame);
    engine::GameObject& flower = Flower();
    EXPECT_EQ(flower.parent(), &app().FindObjectOfType<engine::Canvas>()->gameObject());
    // Siblings are drawn in order, so index 0 puts the flower behind everything else on the
    // canvas.
    EXPECT_EQ(flower.GetSiblingIndex(), 0);
    EXPECT_EQ(flower.transform().position, (engine::Vec2{0, 0}));
    EXPECT_EQ(game.totalLeaves(), static_cast<int>(flower.childCount()));
    EXPECT_GE(game.totalLeaves(), 6);
    EXPECT_EQ(static_cast<int>(flower.GetComponentsInChildren<engine::Button>().size()),
              game.totalLeaves());
    // The heart stays hidden until the first leaf is plucked.
    EXPECT_FALSE(game.heart->enabled());
    EXPECT_EQ(game.leavesTapped(), 0);
    EXPECT_EQ(game.emptyHeart(), game.emptyHeartLight);
}

TEST_F(LeafEggCakeFixture, APluckedLeafFallsAndIsNeverPluckedTwice) {
    auto& game = Play<FlowerMinigame>(quillory::BuildFlowerMinigame);
    engine::GameObject& leaf = *Flower().GetChild(0);
    // If something covered the leaf's centre, the tap below would reach that instead and the later
    // checks would say nothing about plucking.
    ASSERT_EQ(HitAt(leaf), &leaf);
    Tap(leaf);
    EXPECT_EQ(game.leavesTapped(), 1);
    EXPECT_TRUE(game.heart->enabled());
    EXPECT_TRUE(
        game.heart->gameObject().GetComponent<engine::Animator>()->IsInState("HeartFadeIn"));
    EXPECT_TRUE(leaf.GetComponent<engine::Animator>()->IsInState("Leaf"));
    // Out of play at once: a tap where it was goes to whatever lies beneath.
    EXPECT_NE(HitAt(leaf), &leaf);
    // After 84 frames the fall is over and the leaf is inactive. The count is read again to show
    // that the end of the fall does not add a second pluck.
    WaitSeconds(1.4f);
    EXPECT_FALSE(leaf.activeSelf());
    EXPECT_EQ(game.leavesTapped(), 1);
}

TEST_F(LeafEggCakeFixture, TapsAfterTheEndFlipTheHeartButTheFirstLoadWins) {
    auto& game = Play<FlowerMinigame>(quillory::BuildFlowerMinigame);
    engine::GameObject& flower = Flower();
    // Plucked leaves remain children of the flower, so the indices hold while the loop runs and
    // every leaf gets its tap.
    for (std::size_t i = 0; i < flower.childCount(); ++i) Tap(*flower.GetChild(i));
    EXPECT_EQ(game.leavesTapped(), game.totalLeaves());
    auto* heartAnimator = game.heart->gameObject().GetComponent<engine::Animator>();
    EXPECT_TRUE(heartAnimator->IsInState("FlowerMinigameFinished"));
    WaitSeconds(1.5f);
    const engine::Sprite before = game.heart->sprite;
    game.LeafTapped();  // as a leaf still in play would
    EXPECT_NE(game.heart->sprite, before);
    EXPECT_LT(heartAnimator->normalizedTime(), 0.05f);  // the end state again from its start
    // The extra tap came 1.5 s after the end, so this wait reaches about 2.95 s and the next about
    // 3.05 s. The scene therefore changes 3 s after the first end; a wait restarted by the extra
    // tap would have lasted until 4.5 s.
    WaitSeconds(1.45f);
    EXPECT_EQ(app().activeSceneName(), "Minigame under test");
    WaitSeconds(0.1f);
    EXPECT_EQ(app().activeSceneName(), "Standard");
}

TEST_F(LeafEggCakeFixture, AFlowerWithoutLeavesNeverEndsByItself) {
    auto& game = Play<FlowerMinigame>(quillory::BuildFlowerMinigame, [](FlowerMinigame& g) {
        // The list is replaced by a single builder that makes a flower with no children, so no
        // other flower can be picked. Zero tapped equals zero in total here, yet that alone must
        // not count as finished.
        g.flowers = {[](engine::GameObject& o) { o.AddComponent<engine::RectTransform>(); }};
    });
    EXPECT_EQ(game.totalLeaves(), 0);
    WaitSeconds(10.0f);
    EXPECT_EQ(app().activeSceneName(), "Minigame under test");
    EXPECT_FALSE(game.heart->enabled());
}

TEST_F(LeafEggCakeFixture, TheDarkThemeIsReadOnceAtStart) {
    // The setting must be stored before Play, since the game reads it while starting. The change
    // to 0 further down comes too late to matter.
    app().store().SetInt("darkmode", 1);
    auto& game = Play<FlowerMinigame>(quillory::BuildFlowerMinigame);
    EXPECT_EQ(game.emptyHeart(), game.emptyHeartDark);
    app().store().SetInt("darkmode", 0);
    Tap(*Flower().GetChild(0));
    Tap(*Flower().GetChild(1));
    EXPECT_EQ(game.emptyHeart(), game.emptyHeartDark);
    // Which heart shows after two taps is left open; either the dark empty one or the full one
    // will do, but the light one would mean the theme was read again.
    const bool showsAnEmptyHeart = game.heart->sprite == game.emptyHeartDark;
    EXPECT_TRUE(showsAnEmptyHeart || game.heart->sprite == game.fullHeart);
}

TEST(EggStopwatch, ShowsTwoDecimalsAndAnS) {
    EXPECT_EQ(EggMinigame::StopwatchText(12.5f), "12.50s");
    EXPECT_EQ(EggMinigame::StopwatchText(0.0f), "0.00s");
    EXPECT_EQ(EggMinigame::StopwatchText(3.14159f), "3.14s");
    // Rounding may carry into the whole seconds, and there is no change to minutes: 59.999 reads
    // 60.00s.
    EXPECT_EQ(EggMinigame::StopwatchText(59.999f), "60.00s");
}

TEST_F(LeafEggCakeFixture, EveryTapPulsesTheEggAroundTheControllersScale) {
    auto& game = Play<EggMinigame>(quillory::BuildEggMinigame, [](EggMinigame& g) {
        // Unequal axes show that each keeps its own base while the same offset is added to both.
        g.transform().scale = {2.0f, 3.0f};  // the rest scale comes from here, not the egg
    });
    engine::GameObject& egg = *game.egg;
    // The button's click arrives in the frame the finger lifts; the pulse's first step is then.
    game.IncreaseEgg();
    const float steps[] = {0.0f, 0.01f, 0.02f, 0.03f, 0.04f, 0.05f};
    // The scale is checked before the frame is run, so offset 0 belongs to the call itself and
    // 0.05 is reached five frames later.
    for (float d : steps) {
        EXPECT_NEAR(egg.transform().scale.x, 2.0f + d, 1e-5f);
        EXPECT_NEAR(egg.transform().scale.y, 3.0f + d, 1e-5f);
        session->Frame();
    }
    // The second half starts again from the rest scale, not from the peak: x goes from 2.05 to
    // 2.00 in one frame, then down to 1.95.
    for (float d : steps) {
        EXPECT_NEAR(egg.transform().scale.x, 2.0f - d, 1e-5f);
        EXPECT_NEAR(egg.transform().scale.y, 3.0f - d, 1e-5f);
        session->Frame();
    }
    // The pulse is over and leaves the egg 0.05 below the rest scale; nothing brings it back to
    // 2.0.
    session->Frames(10);
    EXPECT_NEAR(egg.transform().scale.x, 1.95f, 1e-5f);
    EXPECT_NEAR(egg.transform().scale.y, 2.95f, 1e-5f);
    EXPECT_EQ(game.stage(), 1);
}

TEST_F(LeafEggCakeFixture, WithOnePictureTheFirstTapEndsTheEgg) {
    // With one picture there is no next one to show, so the tap ends the game and the stage stays
    // at 0.
    auto& game = Play<EggMinigame>(quillory::BuildEggMinigame,
                                   [](EggMinigame& g) { g.eggSprites.resize(1); });
    Tap(*app().Find("EggButton"));
    EXPECT_TRUE(game.gameOver());
    EXPECT_EQ(game.stage(), 0);
    EXPECT_TRUE(game.timer->GetComponent<engine::Animator>()->IsInState("GameOver"));
    const float stopped = game.time();
    WaitSeconds(1.0f);
    EXPECT_EQ(game.time(), stopped);
    // After the end a tap starts no pulse, yet plays the end state again; the first load wins.
    const engine::Vec2 scale = game.egg->transform().scale;
    game.IncreaseEgg();
    session->Frame();
    EXPECT_EQ(game.egg->transform().scale, scale);
    EXPECT_LT(game.timer->GetComponent<engine::Animator>()->normalizedTime(), 0.1f);
    // One second, one frame and these 1.9 s make 175 frames since the end, and the next wait
    // brings it to 187. The load falls between them, near 3 s; counted from the second tap it
    // would come a second later.
    WaitSeconds(1.9f);
    EXPECT_EQ(app().activeSceneName(), "Minigame under test");
    WaitSeconds(0.2f);
    EXPECT_EQ(app().activeSceneName(), "Standard");
}

TEST(CakeCountdown, ShowsTheNearestWholeSecondAndNeverMinusZero) {
    // Halves go up, so 0.5 still shows 1, and a remainder just below zero must read 0 without a
    // sign.
    const std::pair<float, const char*> cases[] = {{30.0f, "30"}, {29.6f, "30"}, {29.4f, "29"},
                                                   {0.5f, "1"},   {0.4f, "0"},   {-0.01f, "0"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CakeMinigame::CountdownText(seconds), text) << seconds;
}

TEST_F(LeafEggCakeFixture, OnlyTheCakeAnswersATapAndEveryItemLiesAtAWholeAngle) {
    auto& game = Play<CakeMinigame>(quillory::BuildCakeMinigame);
    session->Frame();  // the cake's AlphaButton, added in the first frame, starts in the next
    engine::GameObject& holder = *game.contentHolder;
    ASSERT_EQ(static_cast<int>(holder.childCount()), game.amountOfObjects);
    int buttons = 0;
    for (const auto& item : holder.children()) {
        const float angle = item->transform().rotation;
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
        EXPECT_EQ(angle, std::floor(angle));
        EXPECT_FALSE(item->GetComponent<engine::Animator>()->enabled());
        auto* image = item->GetComponent<engine::Image>();
        // The winner is recognised by identity. Only it takes raycasts, so a tap on another sweet
        // passes through, and the alpha threshold keeps the cake's transparent parts from
        // answering.
        if (item.get() == game.winnerImage()) {
            EXPECT_EQ(image->sprite, game.cakeSprite);
            EXPECT_TRUE(image->raycastTarget);
            EXPECT_EQ(image->alphaHitTestMinimumThreshold, 0.1f);
            EXPECT_EQ(item->GetComponent<engine::Button>()->transition(), engine::Transition::None);
        } else {
            EXPECT_NE(image->sprite, game.cakeSprite);
            EXPECT_FALSE(image->raycastTarget);
        }
        // The comparison adds 0 or 1. As the winner's button was dereferenced above, a total of
        // one means that no other item has any.
        buttons += item->GetComponent<engine::Button>() != nullptr;
    }
    EXPECT_EQ(buttons, 1);
}

TEST_F(LeafEggCakeFixture, AWinStopsTheClockAndSwitchesOffTheCakeButNotTheWayOut) {
    auto& game = Play<CakeMinigame>(quillory::BuildCakeMinigame);
    engine::GameObject& cake = *game.winnerImage();
    auto& button = *cake.GetComponent<engine::Button>();
    auto& layout = *game.contentHolder->GetComponent<engine::RectTransform>()->canvas();
    layout.Collect();
    const engine::Rect before = cake.GetComponent<engine::RectTransform>()->CanvasRect();
    button.Press();
    EXPECT_TRUE(game.gameOver());
    EXPECT_TRUE(cake.GetComponent<engine::Animator>()->enabled());
    EXPECT_TRUE(cake.GetComponent<engine::Animator>()->IsInState("Cake"));
    // The win makes the cake the last child, which draws it over its neighbours.
    EXPECT_EQ(cake.GetSiblingIndex(), game.amountOfObjects - 1);
    EXPECT_FALSE(app().FindObjectOfType<engine::ScrollRect>()->enabled());
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(app().Find("ExitButton")->GetComponent<engine::Button>()->IsInteractable());
    // Drawn over the others, it stays where it was found.
    layout.Collect();
    // The child order has changed by now, so a place derived from that order would have moved the
    // cake. One canvas unit of difference is allowed.
    const engine::Rect after = cake.GetComponent<engine::RectTransform>()->CanvasRect();
    EXPECT_NEAR(after.x, before.x, 1.0f);
    EXPECT_NEAR(after.y, before.y, 1.0f);
    const float left = game.time;
    WaitSeconds(1.0f);
    EXPECT_EQ(game.time, left);
    button.Press();  // a second win cannot start
    // This reaches 4.9 s after the win and the next wait 5.1 s, so the scene changes after about 5
    // s. Had the second press started the wait anew, the old scene would still be active at the
    // last check.
    WaitSeconds(3.9f);
    EXPECT_EQ(app().activeSceneName(), "Minigame under test");
    WaitSeconds(0.2f);
    EXPECT_EQ(app().activeSceneName(), "Standard");
}

TEST_F(LeafEggCakeFixture, NoTimeEndsTheSearchInTheFirstFrameWithTheCakeInFront) {
    auto& game = Play<CakeMinigame>(quillory::BuildCakeMinigame, [](CakeMinigame& g) {
        // Set before the first frame, so the search is lost without any tap. The cake still moves
        // to the last place, index 11 of 12, but its animator stays off, unlike after a win.
        g.time = 0.0f;
        g.amountOfObjects = 12;
    });
    EXPECT_TRUE(game.gameOver());
    EXPECT_EQ(game.winnerImage()->GetSiblingIndex(), 11);
    EXPECT_FALSE(game.winnerImage()->GetComponent<engine::Animator>()->enabled());
    EXPECT_TRUE(
        game.countdown->gameObject().GetComponent<engine::Animator>()->IsInState("GameOver"));
}

TEST_F(LeafEggCakeFixture, AFieldOfOneIsTheCakeAlone) {
    // The cake is counted in the amount, so an amount of one leaves room for no other sweet.
    auto& game = Play<CakeMinigame>(quillory::BuildCakeMinigame,
                                    [](CakeMinigame& g) { g.amountOfObjects = 1; });
    ASSERT_EQ(game.contentHolder->childCount(), 1u);
    EXPECT_EQ(game.contentHolder->GetChild(0), game.winnerImage());
    EXPECT_FALSE(game.gameOver());
}

// A cake found at the field's edge grows over its neighbours without poking out of the view:
// it moves in from the edge as it grows, starting from where it was found.
TEST_F(LeafEggCakeFixture, AGrownCakeMovesInFromTheFieldsEdgeToStayInView) {
    auto& game = Play<CakeMinigame>(quillory::BuildCakeMinigame);
    auto& glide = *app().FindObjectOfType<quillory::FieldGlide>();
    auto& content = *game.contentHolder->GetComponent<engine::RectTransform>();
    content.canvas()->Collect();
    // The first sweet of the field, at the top of its left column.
    engine::GameObject& item = *game.contentHolder->GetChild(0);
    auto& rect = *item.GetComponent<engine::RectTransform>();
    const engine::Vec2 view = glide.viewport->GetSize();
    constexpr float kGrow = 1.9f;
    // Gives the rect the item would cover at the grown size, centred on its position and measured
    // from the view's top left with y downwards. Anchored y points up, so it is negated, and the
    // content's scroll offset is taken off. A sweet 100 wide at x 60 gives 60 - 95 = -35 and a
    // width of 190.
    auto place = [&] {
        content.canvas()->Collect();
        const engine::Vec2 size = rect.GetSize();
        const float x = rect.anchoredPosition().x;
        const float y = -rect.anchoredPosition().y - content.anchoredPosition().y;
        return engine::Rect{x - size.x * kGrow / 2, y - size.y * kGrow / 2, size.x * kGrow,
                            size.y * kGrow};
    };
    const engine::Rect found = place();
    ASSERT_LT(found.x, 0.0f) << "grown where it lies, it would poke out on the left";
    ASSERT_LT(found.y, 0.0f) << "and at the top";

    // Any item of the field will do, so the corner sweet stands in for the cake. The factor must
    // match the one used in place, or the checks would measure another size than the glide makes
    // room for.
    glide.KeepInView(item, kGrow);
    const engine::Rect first = place();  // nothing moves in the frame of the find
    EXPECT_NEAR(first.x, found.x, 0.5f);
    EXPECT_NEAR(first.y, found.y, 0.5f);
    // Sixty frames give the glide time to finish, so the checks below see its resting place.
    WaitSeconds(1.0f);
    const engine::Rect grown = place();
    EXPECT_GE(grown.x, 0.0f);
    EXPECT_LE(grown.x + grown.w, view.x);
    EXPECT_GE(grown.y, 0.0f);
    EXPECT_LE(grown.y + grown.h, view.y - glide.bottomClear + 12.0f);
}
