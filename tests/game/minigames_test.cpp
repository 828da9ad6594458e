#include <algorithm>
#include <map>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "game/minigames/butterfly/butterfly.h"
#include "game/minigames/butterfly/butterfly_minigame.h"
#include "game/minigames/butterfly/flower.h"
#include "game/minigames/ending.h"
#include "game/minigames/heart/card.h"
#include "game/minigames/heart/heart_minigame.h"
#include "game/minigames/kimon/kimon_minigame.h"
#include "tests/game/game_fixture.h"

using quillory::ButterflyMinigame;
using quillory::Flower;
using quillory::HeartMinigame;
using quillory::KimonMinigame;

namespace {

struct MinigameFixture : GameFixture {
    // The assertion returns from this helper only, not from the test that called it, so after a
    // failed load the test still goes on.
    void Enter(const char* scene) {
        app().LoadScene(scene);
        session->Frames(2);
        ASSERT_EQ(app().activeSceneName(), scene);
    }
    // The object must exist and carry an animator, as neither lookup is checked. The result is a
    // reference; copy it to compare states across frames.
    const std::string& State(const char* object) {
        return app().Find(object)->GetComponent<engine::Animator>()->CurrentStateName();
    }
    // Counts sixty frames to a second. The added half rounds to the nearest frame, where the bare
    // cast would cut 173.99 down to 173; 2.9 seconds give 174.
    void Seconds(float seconds) { session->Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

// The butterfly held still in the middle, with no flower about, so that a test can bring
// flowers to it one at a time.
struct ButterflyFixture : MinigameFixture {
    ButterflyMinigame* game = nullptr;
    // Points into the loaded scene. Once the ending has taken the butterfly this must not be used,
    // so tests ask for it by name instead.
    engine::GameObject* butterfly = nullptr;

    void SetUp() override {
        MinigameFixture::SetUp();
        Enter("Butterfly Minigame");
        game = app().FindObjectOfType<ButterflyMinigame>();
        // Spawning is stopped before the flowers are cleared, or a new one could arrive after the
        // sweep. With gravity and velocity at zero the butterfly stays put, and the closing frame
        // lets the removals take effect before a test begins.
        game->StopAllRoutines();  // no more flowers but those a test brings
        game->canSpawn = false;
        for (Flower* flower : app().FindObjectsOfType<Flower>())
            app().Destroy(&flower->gameObject());
        butterfly = app().Find("Butterfly");
        auto* body = butterfly->GetComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetVelocity({0.0f, 0.0f});
        session->Frames(1);
    }

    // A flower of the template, put at (x, y) once its start has placed it at the edge.
    Flower& Bring(const engine::ObjectBuilder& builder, float x, float y) {
        auto& object = app().Instantiate(builder, nullptr, "Flower");
        session->Frames(1);
        object.transform().position = {x, y};
        // The reference lasts only as long as the flower, which may go by being caught, by the
        // round ending or by reaching the end of its life.
        return *object.GetComponent<Flower>();
    }
    int FlowerCount() { return static_cast<int>(app().FindObjectsOfType<Flower>().size()); }
};

}  // namespace

// An offset of 0.3 is close enough for the two to touch within three frames. The count falling to
// zero shows that the caught flower was removed, not just scored.
TEST_F(ButterflyFixture, AGoodFlowerCaughtScoresAndGoes) {
    const engine::Vec2 at = butterfly->transform().position;
    Bring(game->goodFlower, at.x + 0.3f, at.y);
    session->Frames(3);
    EXPECT_EQ(game->score, 1);
    EXPECT_EQ(FlowerCount(), 0);
    EXPECT_EQ(State("Counter"), "Playing");
    EXPECT_NE(app().Find("Butterfly"), nullptr);
}

TEST_F(ButterflyFixture, ABadFlowerTouchedEndsTheRoundAndTakesTheButterfly) {
    const engine::Vec2 at = butterfly->transform().position;
    Bring(game->goodFlower, 2.0f, -3.0f);  // elsewhere: cleared by the ending
    Bring(game->rottenFlower, at.x + 0.3f, at.y);
    session->Frames(3);
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(State("Counter"), "GameOver");
    EXPECT_EQ(app().Find("Butterfly"), nullptr);
    EXPECT_EQ(FlowerCount(), 0);
    // The ending begins somewhere in the first three frames. With these 174 that makes at most
    // 177, short of the 180 of a three-second wait; the next 12 frames pass it.
    Seconds(2.9f);
    EXPECT_EQ(app().activeSceneName(), "Butterfly Minigame");
    Seconds(0.2f);
    EXPECT_EQ(app().activeSceneName(), "Standard");
}

TEST_F(ButterflyFixture, ABadFlowerThatPassesUntouchedDoesNothing) {
    const engine::Vec2 at = butterfly->transform().position;
    // Three units above the butterfly it passes without touching, drifting left by itself.
    // Starting to the right matters: the check below needs it to have crossed over.
    Flower& bad = Bring(game->rottenFlower, at.x + 0.5f, at.y + 3.0f);
    Seconds(2.0f);
    EXPECT_LT(bad.transform().position.x, at.x);
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(State("Counter"), "Playing");
}

TEST_F(ButterflyFixture, AGoodFlowerLetPastBlinksForSixtyFramesThenEndsTheRound) {
    const engine::Vec2 at = butterfly->transform().position;
    // Placed just left of the butterfly, the flower counts as let past on its next frame, so the
    // blink starts at a known moment. The alpha then falls by 0.1 in the first step. One, one and
    // 58 frames make the sixty, and the round is over on the sixty-first.
    Flower& good = Bring(game->goodFlower, at.x - 0.05f, at.y + 3.0f);
    auto* picture = good.gameObject().GetComponent<engine::SpriteRenderer>();
    session->Frames(1);  // it has passed: the blink starts at full alpha
    EXPECT_EQ(picture->color.a, 1.0f);
    session->Frames(1);
    EXPECT_FLOAT_EQ(picture->color.a, 0.9f);
    // Sixty frames of blinking, the ending in the frame after.
    session->Frames(58);
    EXPECT_FALSE(game->gameOver);
    session->Frames(1);
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(State("Counter"), "GameOver");
    // The butterfly plays on while the ending runs.
    EXPECT_NE(app().Find("Butterfly"), nullptr);
}

TEST_F(ButterflyFixture, AGoodFlowerWhoseLifeEndsMidBlinkEndsNothing) {
    const engine::Vec2 at = butterfly->transform().position;
    Flower& good = Bring(game->goodFlower, 50.0f, at.y + 3.0f);
    // Most of the flower's life is used up far to the right, where it has not been let past. It is
    // then moved just behind the butterfly, and a full blink would end the round well inside the
    // next 120 frames. It does not, because the flower is gone before its sixty frames are up.
    Seconds(5.5f);
    good.transform().position.x = at.x - 0.05f;
    Seconds(2.0f);
    EXPECT_EQ(FlowerCount(), 0);
    EXPECT_FALSE(game->gameOver);
}

TEST_F(ButterflyFixture, ATapCutsTheSpeedThenPushesUp) {
    auto* body = butterfly->GetComponent<engine::Rigidbody2D>();
    body->SetVelocity({0.0f, -9.0f});  // falling faster than a tap starts from
    auto& input = app().Service<engine::Input>();
    input.OnFinger(0, {270.0f, 300.0f}, true, false);
    session->Frames(1);
    input.OnFinger(0, {270.0f, 300.0f}, false, true);
    session->Frames(1);
    // The cut to the speed limit, then the push of the next step (a 0.02 s step).
    const auto& wings = *butterfly->GetComponent<quillory::Butterfly>();
    EXPECT_NEAR(body->velocity().y, -wings.maxSpeed + wings.upValue * 0.02f / body->mass(), 0.05f);
    EXPECT_EQ(State("Butterfly"), "Butterfly");
}

TEST_F(MinigameFixture, WithoutBallsTheKimonGameNeverEndsByItself) {
    Enter("Kimon Minigame");
    auto* game = app().FindObjectOfType<KimonMinigame>();
    game->balls = 0;
    auto& input = app().Service<engine::Input>();
    // A frame after each press and each release makes these five separate clicks. None may create
    // a ball, and with none thrown the eight seconds that follow must not start an ending.
    for (int i = 0; i < 5; ++i) {
        input.OnMouseButton(0, true, {270.0f, 300.0f});
        session->Frames(1);
        input.OnMouseButton(0, false, {270.0f, 300.0f});
        session->Frames(1);
    }
    Seconds(8.0f);
    EXPECT_EQ(app().Find("Ball"), nullptr);
    EXPECT_EQ(State("Score"), "Playing");
    EXPECT_EQ(app().activeSceneName(), "Kimon Minigame");
}

TEST_F(MinigameFixture, ATouchThrowsOneBallWhereTheFingerIs) {
    Enter("Kimon Minigame");
    auto* game = app().FindObjectOfType<KimonMinigame>();
    auto* camera = engine::Camera::Main(app());
    auto& input = app().Service<engine::Input>();
    // Finger 3 rather than 0 shows that the throw does not depend on the first finger's number.
    input.OnFinger(3, {100.0f, 200.0f}, true, false);
    session->Frames(1);
    EXPECT_EQ(game->balls, 9);
    engine::GameObject* ball = app().Find("Ball");
    ASSERT_NE(ball, nullptr);
    const engine::Vec2 want = camera->ScreenToWorldPoint({100.0f, 200.0f});
    EXPECT_NEAR(ball->transform().position.x, want.x, 1e-3f);
    // The vertical tolerance is wider than the horizontal one, leaving room for the ball to have
    // moved up or down a little in the frame that created it.
    EXPECT_NEAR(ball->transform().position.y, want.y, 0.05f);
    // Held, not pressed again.
    session->Frames(3);
    EXPECT_EQ(game->balls, 9);
}

TEST_F(MinigameFixture, TheKimonRestsThenPicksOneOfItsTwoMovesEachTime) {
    Enter("Kimon Minigame");
    int moves = 0;
    std::string last = "Standard";
    for (int frame = 0; frame < 60 * 30; ++frame) {
        session->Frames(1);
        const std::string& now = State("Kimon");
        // Counts the frame in which a move begins, not those it lasts. The same move picked twice
        // running is counted twice only because the resting state comes between.
        if (now != last && now != "Standard") {
            EXPECT_TRUE(now == "Kimon0" || now == "Kimon1") << now;
            ++moves;
        }
        last = now;
    }
    // A move of at most two seconds after every rest of one and a half.
    EXPECT_GE(moves, 8);
}

TEST_F(MinigameFixture, AHeartGameWithoutTimeEndsInItsFirstFrame) {
    Enter("Heart Minigame");
    auto* game = app().FindObjectOfType<HeartMinigame>();
    EXPECT_FALSE(game->gameOver);
    // The game was still running after two frames, so the ending seen next comes from the clock
    // alone.
    game->time = 0.0f;
    session->Frames(1);
    EXPECT_TRUE(game->gameOver);
    Seconds(3.1f);
    EXPECT_EQ(app().activeSceneName(), "Standard");
}

TEST_F(MinigameFixture, TheHeartBoardDealsEachFaceToExactlyTwoCards) {
    Enter("Heart Minigame");
    auto* game = app().FindObjectOfType<HeartMinigame>();
    ASSERT_EQ(game->cardsToMatch.size(), 16u);
    std::map<const engine::SpriteData*, int> dealt;
    // Faces are told apart by the address of their sprite data, so two cards match when they share
    // one object. Sixteen cards over eight addresses, two on each, leaves no card without a
    // partner.
    for (const auto& card : game->cardsToMatch) ++dealt[card->heart.get()];
    EXPECT_EQ(dealt.size(), 8u);
    for (const auto& [face, count] : dealt) EXPECT_EQ(count, 2) << face->path;
}

TEST_F(MinigameFixture, TheHeartClockShowsZeroWhenItsLastFrameOvershoots) {
    Enter("Heart Minigame");
    auto* game = app().FindObjectOfType<HeartMinigame>();
    // A frame lasts about 0.0167 seconds, so the clock ends near -0.0127. The field keeps that
    // negative value; only the text is held at zero.
    game->time = 0.004f;  // less than a frame left
    session->Frames(1);
    EXPECT_LT(game->time, 0.0f);
    EXPECT_EQ(game->countdown->text, "0");
    game->time = 1.6f;
    // The first half has ended the round, so the flag is cleared to let the clock run once more.
    // One frame takes 1.6 to about 1.583, which is shown as 2.
    game->gameOver = false;
    session->Frames(1);
    EXPECT_EQ(game->countdown->text, "2");  // the nearest whole second
}

TEST_F(MinigameFixture, TheHeartGameRunsUntilTheEighthPairIsFound) {
    Enter("Heart Minigame");
    auto* game = app().FindObjectOfType<HeartMinigame>();
    auto cards = game->cardsToMatch;
    ASSERT_EQ(cards.size(), 16u);
    auto partner = [&](quillory::Card* card) {
        for (const auto& other : cards)
            if (other.get() != card && other->heart == card->heart) return other.get();
        return static_cast<quillory::Card*>(nullptr);
    };
    // The pairs in the order of the board, as a player would tap them, a frame apart.
    std::vector<std::pair<quillory::Card*, quillory::Card*>> pairs;
    for (const auto& card : cards) {
        quillory::Card* other = partner(card.get());
        ASSERT_NE(other, nullptr);
        const bool seen = std::any_of(pairs.begin(), pairs.end(),
                                      [&](const auto& p) { return p.second == card.get(); });
        if (!seen) pairs.emplace_back(card.get(), other);
    }
    ASSERT_EQ(pairs.size(), 8u);
    for (std::size_t found = 0; found < 7; ++found) {
        pairs[found].first->ButtonClicked();
        pairs[found].second->ButtonClicked();
        session->Frames(1);
    }
    // Seven of eight: the clock still runs and the game stays, well past its ending's length.
    EXPECT_EQ(game->cardsToMatch.size(), 2u);
    EXPECT_FALSE(game->gameOver);
    const float before = game->time;
    Seconds(3.5f);
    ASSERT_EQ(app().activeSceneName(), "Heart Minigame");  // else `game` is gone
    EXPECT_FALSE(game->gameOver);
    EXPECT_LT(game->time, before - 3.0f);
    // The eighth ends it.
    pairs[7].first->ButtonClicked();
    pairs[7].second->ButtonClicked();
    EXPECT_TRUE(game->cardsToMatch.empty());
    EXPECT_TRUE(game->gameOver);
    Seconds(3.1f);
    EXPECT_EQ(app().activeSceneName(), "Standard");
}

TEST_F(MinigameFixture, TheLastPairFoundDuringTheEndingLeavesWithTheFirstEnding) {
    Enter("Heart Minigame");
    auto* game = app().FindObjectOfType<HeartMinigame>();
    // Every pair but one, found card by card as taps would find them.
    auto cards = game->cardsToMatch;
    auto partner = [&](quillory::Card* card) {
        for (const auto& other : cards)
            if (other.get() != card && other->heart == card->heart) return other.get();
        return static_cast<quillory::Card*>(nullptr);
    };
    std::vector<quillory::Card*> last;
    for (const auto& card : cards) {
        // Already turned as the partner of an earlier card. Clicking it again would disturb the
        // pairing.
        if (card->flipped) continue;
        quillory::Card* other = partner(card.get());
        // Seven pairs are found by now. The last is kept aside unclicked, since finding it here
        // would end the round before the clock does.
        if (game->cardsToMatch.size() == 2) {
            last = {card.get(), other};
            break;
        }
        card->ButtonClicked();
        other->ButtonClicked();
    }
    ASSERT_EQ(game->cardsToMatch.size(), 2u);
    game->time = 0.0f;
    session->Frames(1);
    ASSERT_TRUE(game->gameOver);
    Seconds(1.5f);  // into the ending: the cards still turn
    last[0]->ButtonClicked();
    last[1]->ButtonClicked();
    EXPECT_TRUE(game->cardsToMatch.empty());
    Seconds(1.4f);
    EXPECT_EQ(app().activeSceneName(), "Heart Minigame");
    // 1.5, 1.4 and 0.2 seconds make 3.1 since the clock ran out. Had the last pair restarted the
    // wait, the minigame would still be on screen until about 4.5.
    Seconds(0.2f);  // three seconds after the first ending began, not the second
    EXPECT_EQ(app().activeSceneName(), "Standard");
}

TEST_F(ButterflyFixture, AFaintMarkerShowsWhereTheButterflyFliesAboveTheScreen) {
    auto* marker = app().Find("Butterfly Marker")->GetComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(marker->enabled());
    butterfly->transform().position = {-1.2f, 8.0f};
    session->Frames(1);
    EXPECT_TRUE(marker->enabled());
    EXPECT_FLOAT_EQ(marker->transform().position.x, -1.2f);
    // The marker copies the butterfly's x but not its height: at 8 the butterfly is out of view,
    // while the marker stays below 5. With gravity off, each position set here holds through the
    // frame that follows.
    EXPECT_LT(marker->transform().position.y, 5.0f);
    butterfly->transform().position = {-1.2f, 4.0f};  // its wings still show at the top
    session->Frames(1);
    EXPECT_FALSE(marker->enabled());
}

// The butterfly's lift, played by scripted taps under the scene's own gravity: one tap from a
// fall hops clearly, and as high after a long fall as after a short one (the speed limit is
// where every push starts); tapping at a steady beat holds the height; a beat a little off it
// climbs or sinks slowly, never off the screen.
TEST_F(MinigameFixture, TheButterflyHopsOnATapAndHoldsItsHeightOnASteadyBeat) {
    Enter("Butterfly Minigame");
    auto* game = app().FindObjectOfType<ButterflyMinigame>();
    game->StopAllRoutines();
    game->canSpawn = false;
    for (Flower* flower : app().FindObjectsOfType<Flower>()) app().Destroy(&flower->gameObject());
    engine::GameObject* butterfly = app().Find("Butterfly");
    auto* body = butterfly->GetComponent<engine::Rigidbody2D>();
    auto& input = app().Service<engine::Input>();
    auto y = [&] { return butterfly->transform().position.y; };
    auto restart = [&](float at) {
        butterfly->transform().position = {butterfly->transform().position.x, at};
        body->SetVelocity({0.0f, 0.0f});
        session->Frames(1);
    };
    // Taps every `beat` frames; the lowest and highest point after the first, from its height.
    auto play = [&](int taps, int beat) {
        struct Range {
            float low = 0.0f, high = 0.0f;
        } range;
        float start = 0.0f;
        for (int tap = 0; tap < taps; ++tap) {
            input.OnFinger(0, {270.0f, 300.0f}, true, false);
            session->Frames(1);  // the frame's step comes before the tap is read
            input.OnFinger(0, {270.0f, 300.0f}, false, true);
            if (tap == 0) start = y();
            for (int frame = 1; frame < beat; ++frame) {
                session->Frames(1);
                range.low = std::min(range.low, y() - start);
                range.high = std::max(range.high, y() - start);
            }
        }
        return range;
    };
    const float top = engine::Camera::Main(app())->orthographicSize - 0.75f;  // half its size

    float hops[2];
    for (int i = 0; i < 2; ++i) {
        const int fall = i == 0 ? 20 : 45;  // a third of a second, or three times as long
        restart(i == 0 ? 1.0f : 4.5f);
        session->Frames(fall);
        hops[i] = play(1, 60).high;
        SCOPED_TRACE(fall);
        EXPECT_GE(hops[i], 0.5f);
        EXPECT_LE(hops[i], 1.0f);
    }
    EXPECT_NEAR(hops[0], hops[1], 0.05f);

    // About twice a second: fourteen taps keep it within a short hop of where it began.
    restart(0.5f);
    const auto steady = play(14, 34);
    EXPECT_GE(steady.low, -0.6f);
    EXPECT_LE(steady.high, 1.0f);
    // A beat a little quicker climbs and a little slower sinks, both gently enough to steer
    // by: the speed limit is where every push starts, so the climb stays on the screen.
    restart(0.5f);
    const auto quicker = play(14, 32);
    EXPECT_GT(quicker.high, 1.0f);
    EXPECT_LT(0.5f + quicker.high, top);
    restart(0.5f);
    const auto slower = play(14, 36);
    EXPECT_LT(slower.low, -0.8f);
    EXPECT_GT(slower.low, -3.0f);
    EXPECT_EQ(app().activeSceneName(), "Butterfly Minigame");
}


// The kimon's last ball thrown wide: the ending says there was no hit and the bar starts to
// fill; a ball still in flight that hits turns the words to a win, with one burst of sparkles,
// while the bar keeps the first ending's pace to the main screen.
TEST_F(MinigameFixture, AnEndingSaysHowTheRoundWentAndALateHitCanTurnIt) {
    Enter("Kimon Minigame");
    auto* game = app().FindObjectOfType<KimonMinigame>();
    auto* ending = quillory::EndingOf(app());
    ASSERT_NE(ending, nullptr);
    EXPECT_FALSE(ending->panel->activeSelf());
    game->balls = 1;
    game->Throw({-40.0f, 40.0f});  // far from the kimon
    ASSERT_TRUE(ending->shown());
    EXPECT_EQ(ending->outcome(), "NoHits");
    EXPECT_FALSE(ending->won());
    auto caption = [&](const char* name) {
        return ending->panel->FindChild(name)->activeSelf();
    };
    EXPECT_TRUE(caption("NoHits"));
    EXPECT_FALSE(caption("Won"));
    EXPECT_EQ(ending->panel->parent()->FindChild("Burst"), nullptr);

    Seconds(2.5f);
    EXPECT_NEAR(ending->progress(), 0.5f, 0.02f);
    EXPECT_NEAR(ending->barFill->sizeDelta.x, ending->barWidth * ending->progress(), 0.5f);
    game->IncreaseScore();
    EXPECT_TRUE(ending->won());
    EXPECT_TRUE(caption("Won"));
    EXPECT_FALSE(caption("NoHits"));
    EXPECT_NE(ending->panel->parent()->FindChild("Burst"), nullptr);
    game->IncreaseScore();
    int bursts = 0;
    for (const auto& child : ending->panel->parent()->children()) bursts += child->name() == "Burst";
    EXPECT_EQ(bursts, 1);
    EXPECT_NEAR(ending->progress(), 0.5f, 0.02f);
    Seconds(2.4f);
    EXPECT_EQ(app().activeSceneName(), "Kimon Minigame");
    EXPECT_GT(ending->progress(), 0.97f);
    Seconds(0.2f);
    EXPECT_EQ(app().activeSceneName(), "Standard");
}
