#include "engine/anim/animation.h"
#include "engine/anim/particle_burst.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/thing.h"
#include "game/mainscreen/ui_controller.h"
#include "tests/game/game_fixture.h"

using quillory::UIController;

namespace {

// The three vectors run in parallel: index i is the same dot in each, in the order of the
// controller's notifications.
struct Dots {
    std::vector<float> alpha;
    std::vector<bool> mark;
    std::vector<float> markAlpha;  // as drawn: a mark shows only on a lit dot
};

// Copies plain values out, so the result does not follow later frames; read again after a change.
// The mark must be the dot's first child, since it is fetched by index with no null check.
Dots Read(UIController& uic) {
    Dots d;
    for (auto& dot : uic.notifications) {
        d.alpha.push_back(dot->color.a);
        const auto* mark = dot->gameObject().GetChild(0)->GetComponent<engine::Image>();
        d.mark.push_back(mark->enabled());
        d.markAlpha.push_back(mark->color.a);
    }
    return d;
}

}  // namespace

// The stored count is capped by the row: with 12 waiting, c.lit is 7, so indexes 0 to 6 are
// expected at alpha 1. With 3 waiting, indexes 0 to 2 are lit and 3 to 6 stay at 0.1. A complete
// run shows none even though 4 are stored.
TEST_F(GameFixture, DotsLightFromTheStoredCount) {
    struct Case {
        int dots, presses, complete;
        int lit;    // dots at alpha 1
        int marks;  // child marks enabled
    };
    const std::vector<Case> cases = {
        {3, 1, 0, 3, 3},   // three waiting
        {12, 1, 0, 7, 7},  // more than the row: all lit
        {0, 2, 0, 0, 0},   // all spent
        {4, 5, 1, 0, 0},   // complete: none shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("dots " + std::to_string(c.dots));
        StartWithRun(20, c.dots, c.presses, 2.0f, c.complete);
        // Looked up again in each round, because StartWithRun sets up the screen anew and a
        // controller kept from the round before may be gone.
        auto* uic = app().FindObjectOfType<UIController>();
        const Dots d = Read(*uic);
        // An assertion, not an expectation: the loop below indexes 0 to 6 and would read past the
        // end of a shorter row.
        ASSERT_EQ(d.alpha.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(d.alpha[i], i < c.lit ? 1.0f : 0.1f) << "dot " << i;
            EXPECT_EQ(d.mark[i], i < c.marks) << "mark " << i;
            // The alpha of a disabled mark is left open, as it is not drawn whatever its colour.
            if (d.mark[i]) {
                EXPECT_EQ(d.markAlpha[i], 1.0f) << "mark " << i;
            }
        }
    }
}

// Being enabled and being visible are separate states here: the first mark is switched on while
// its own alpha is 0. A check of enabled() alone would wrongly count it as shown.
TEST_F(GameFixture, BeforeTheFirstPressEveryDotIsDimButTheFirstMarkShows) {
    auto* uic = app().FindObjectOfType<UIController>();
    const Dots d = Read(*uic);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d.alpha[i], 0.1f);
    EXPECT_TRUE(d.mark[0]);
    EXPECT_EQ(d.markAlpha[0], 0.0f) << "enabled, but not drawn on a dim dot";
    EXPECT_FALSE(d.mark[1]);
    EXPECT_FALSE(uic->countdown->activeSelf());
}

// With two dots waiting, the button takes presses and the countdown is small. Both presses come
// before any frame runs, so the two frames after them show the combined result.
TEST_F(GameFixture, TheCountdownIsSmallWhileADotWaitsAndLargeOtherwise) {
    StartWithRun(9, 2, 1, 2.0f);
    auto* uic = app().FindObjectOfType<UIController>();
    EXPECT_TRUE(uic->btn->IsInteractable());
    EXPECT_FALSE(uic->countdownBig);
    uic->btn->gameObject().GetComponent<engine::Button>()->Press();
    uic->btn->gameObject().GetComponent<engine::Button>()->Press();
    session->Frames(2);
    EXPECT_FALSE(uic->btn->IsInteractable());
    EXPECT_TRUE(uic->countdownBig);
}

// WiggleThing is called directly, so no ray decides the hit. Two calls must leave two separate
// particle objects, which shows that a second burst does not replace the first.
TEST_F(GameFixture, EachTapOnACompleteThingBurstsSparklesThatGoAwayWhenDone) {
    StartWithRun(6, 0, 7, 8.0f, 1);
    session->Frames(90);
    auto* uic = app().FindObjectOfType<UIController>();
    auto& input = app().Service<engine::Input>();
    input.OnMouseMove({270, 400});
    uic->WiggleThing();
    uic->WiggleThing();
    EXPECT_EQ(CountObjects("Particles"), 2);
    EXPECT_TRUE(uic->thing->gameObject().GetComponent<engine::Animation>()->IsPlaying())
        << "the complete Thing glows in a loop";
    // 240 frames are four seconds at sixty a second, by which time both bursts must have removed
    // themselves.
    session->Frames(60 * 4);
    EXPECT_EQ(CountObjects("Particles"), 0);
}

TEST_F(GameFixture, TheThingAnswersOnlyWhereItIsDrawn) {
    auto* uic = app().FindObjectOfType<UIController>();
    auto& thing = uic->thing->gameObject();
    EXPECT_FLOAT_EQ(thing.GetComponent<engine::Image>()->alphaHitTestMinimumThreshold, 0.1f);
    uic->quoteScreen->SetActive(false);  // it covers everything at first
    auto& events = app().Service<engine::EventSystem>();
    auto* rect = thing.GetComponent<engine::RectTransform>();
    const engine::Rect r = rect->CanvasRect();
    // The middle of the figure takes the tap; the transparent corner of its square does not.
    EXPECT_EQ(events.RaycastTop({r.x + r.w * 0.5f, r.y + r.h * 0.5f}), &thing);
    // Not equal also accepts null or whatever lies behind; the rule is just that the Thing itself
    // does not answer there.
    EXPECT_NE(events.RaycastTop({r.x + 30.0f, r.y + 30.0f}), &thing);
}

// German comes twice, with larger sizes between. If switching took one off the current size
// instead of setting it, a repeated or reversed switch would drift away from 39 and 40.
TEST_F(GameFixture, TheButterflyLabelIsASizeSmallerInGerman) {
    auto* uic = app().FindObjectOfType<UIController>();
    auto* label = app().Find("ButterflyButton")->GetChild(0)->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    const std::pair<const char*, int> cases[] = {
        {"German", 39}, {"French", 40}, {"English", 40}, {"German", 39}, {"Spanish", 40}};
    for (const auto& [language, size] : cases) {
        uic->SwitchLanguage(language);
        EXPECT_EQ(label->fontSize, size) << language;
        EXPECT_EQ(app().store().GetString("language"), language);
    }
    // Switching changes the stored language only; the system language stays as it was, even after
    // the last switch to Spanish.
    EXPECT_EQ(uic->sysLanguage, quillory::Language::English);
}

// Declining the rating request hides it for good, so its label must not promise a later ask.
TEST_F(GameFixture, TheRatingRequestIsDeclinedWithNoThanks) {
    auto* uic = app().FindObjectOfType<UIController>();
    const std::pair<const char*, const char*> cases[] = {
        {"English", "No thanks"}, {"German", "Nein, danke"}, {"French", "Non merci"}};
    engine::GameObject* later = nullptr;
    app().ForEachObject(
        [&](engine::GameObject& o) {
            // The pointer doubles as the found flag, so the first object of that name is kept and
            // later ones are passed over.
            if (!later && o.name() == "RateLaterButton") later = &o;
        },
        true);
    ASSERT_NE(later, nullptr);
    for (const auto& [language, text] : cases) {
        uic->SwitchLanguage(language);
        EXPECT_EQ(later->GetChild(0)->GetComponent<engine::Text>()->text, text) << language;
    }
    // And declining it is for good.
    uic->rateMessage->SetActive(true);
    // The message was made active just before, so its being hidden afterwards comes from this
    // press. The stored 1 is what outlasts the session.
    later->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(uic->rateMessage->activeSelf());
    EXPECT_EQ(app().store().GetInt("rateMessageDismissed"), 1);
}

TEST_F(GameFixture, TheThingAndTheDotsCloseUpWhileTheEntryIsHiddenAndGoBackWhenItShows) {
    // Pressed today: no dot waits, so nothing else on the screen moves.
    StartWithRun(20, 0, 1, 2.0f);
    auto* uic = app().FindObjectOfType<UIController>();
    session->Frames(100);
    uic->RemoveQuoteScreen();
    session->Frames(60);
    // The resting positions are read only once no animation asks for frames. A baseline taken
    // mid-move would make the later differences meaningless.
    ASSERT_FALSE(app().wantsEveryFrame()) << "the main screen rests";
    engine::GameObject& thing = app().FindObjectOfType<quillory::Thing>()->gameObject();
    engine::GameObject& dots = *app().Find("Dots");
    auto y = [](engine::GameObject& o) {
        return o.GetComponent<engine::RectTransform>()->anchoredPosition().y;
    };
    ASSERT_FALSE(uic->inputField->gameObject().activeSelf()) << "a run hides the entry";
    const float thingDown = y(thing), dotsDown = y(dots);
    // Settled, nothing moves them: further frames leave them where they are.
    session->Frames(30);
    EXPECT_EQ(y(thing), thingDown);
    EXPECT_EQ(y(dots), dotsDown);

    // The entry comes back: both rise by the same drop, with a frame asked for every step.
    uic->inputField->gameObject().SetActive(true);
    session->Frames(4);
    EXPECT_GT(y(thing), thingDown);
    // After four frames the rise must have begun but not finished: the full way is 76, so an
    // instant jump would fail the limit of 70.
    EXPECT_LT(y(thing), thingDown + 70.0f);
    EXPECT_TRUE(app().wantsEveryFrame()) << "still rising";
    session->Frames(60);
    const float drop = y(thing) - thingDown;
    EXPECT_NEAR(drop, 76.0f, 0.01f);
    EXPECT_NEAR(y(dots) - dotsDown, drop, 0.01f);

    // And back down once the entry goes again.
    uic->inputField->gameObject().SetActive(false);
    session->Frames(4);
    EXPECT_TRUE(app().wantsEveryFrame()) << "still coming down";
    session->Frames(60);
    // The way up is allowed a hundredth of a unit, but the way back must land exactly on the first
    // values, so repeated hiding and showing cannot add up to a shift.
    EXPECT_EQ(y(thing), thingDown);
    EXPECT_EQ(y(dots), dotsDown);
}

namespace {

float ImageAlpha(engine::GameObject& object) {
    return object.GetComponent<engine::Image>()->color.a;
}
float LabelAlpha(engine::GameObject& object) {
    return object.GetChild(0)->GetComponent<engine::Text>()->color.a;
}

}  // namespace

TEST_F(GameFixture, APressThatCompletesTheThingIsStagedAndAThingFoundCompleteIsShownSettled) {
    for (const int reduced : {0, 1}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        app().store().SetInt("reducedMotion", reduced);
        app().store().SetInt("rateMessageDismissed", 1);
        // The heart's last press but one made: the dot of the finish day waits.
        StartWithRun(6, 1, 6, 7.0f);
        auto* uic = app().FindObjectOfType<UIController>();
        session->Frames(100);
        uic->RemoveQuoteScreen();
        session->Frames(60);
        engine::GameObject& evolve = *app().Find("Button");
        engine::GameObject& way = *uic->newThingButton;
        auto& thingClips = *uic->thing->gameObject().GetComponent<engine::Animation>();
        evolve.GetComponent<engine::Button>()->Press();

        // The rules happen at once: complete, the banner and the way on shown, evolve closed.
        EXPECT_EQ(app().store().GetInt("thingComplete"), 1);
        EXPECT_TRUE(uic->complete->activeSelf());
        EXPECT_FALSE(evolve.GetComponent<engine::Button>()->IsInteractable());
        session->Frames(2);
        EXPECT_TRUE(way.activeInHierarchy());
        EXPECT_TRUE(thingClips.IsPlaying(reduced ? "ThingCompleteCalm" : "ThingComplete"))
            << "the swell";
        EXPECT_EQ(ImageAlpha(way), 0.0f) << "the way on comes last";
        EXPECT_EQ(ImageAlpha(*uic->complete), 0.0f) << "the ribbon waits for the swell";

        session->Frames(18);
        EXPECT_EQ(CountObjects("CompleteBurst"), reduced ? 0 : 1) << "the burst at the peak";
        EXPECT_EQ(ImageAlpha(way), 0.0f);

        session->Frames(90);
        EXPECT_FLOAT_EQ(ImageAlpha(*uic->complete), 1.0f);
        EXPECT_FLOAT_EQ(ImageAlpha(way), 1.0f);
        EXPECT_FLOAT_EQ(LabelAlpha(way), 1.0f);
        EXPECT_EQ(ImageAlpha(evolve), 0.0f) << "the evolve button stepped back";
        EXPECT_EQ(LabelAlpha(evolve), 0.0f);
        EXPECT_EQ(app().Find("Dots")->transform().scale.x, 0.0f) << "the dots stepped back";
        EXPECT_TRUE(thingClips.IsPlaying("ThingStandard")) << "then the glow";
        EXPECT_FALSE(uic->StagingComplete());
        // The way on is the largest control now.
        const engine::Rect wayRect = way.GetComponent<engine::RectTransform>()->CanvasRect();
        const engine::Rect evolveRect = evolve.GetComponent<engine::RectTransform>()->CanvasRect();
        EXPECT_GT(wayRect.w, evolveRect.w);
        EXPECT_GE(wayRect.h, evolveRect.h);

        // A new start on the complete Thing: the settled screen at once, nothing replayed.
        session->Restart();
        session->Frames(3);
        uic = app().FindObjectOfType<UIController>();
        EXPECT_FALSE(uic->StagingComplete());
        EXPECT_FLOAT_EQ(ImageAlpha(*uic->complete), 1.0f);
        EXPECT_FLOAT_EQ(ImageAlpha(*uic->newThingButton), 1.0f);
        EXPECT_EQ(ImageAlpha(*app().Find("Button")), 0.0f);
        EXPECT_FALSE(
            uic->thing->gameObject().GetComponent<engine::Animation>()->IsPlaying("ThingComplete"));

        // The next run brings the evolve button and the dots back.
        uic->thing->Reset();
        session->Frames(60);
        EXPECT_GT(ImageAlpha(*app().Find("Button")), 0.0f);
        EXPECT_EQ(app().Find("Dots")->transform().scale.x, 1.0f);
    }
}

TEST_F(GameFixture, TheWaitEntryAsksItsQuestionAndGivesItsPlaceToTheError) {
    app().store().SetInt("rateMessageDismissed", 1);
    session->Restart();
    auto* uic = app().FindObjectOfType<UIController>();
    session->Frames(100);
    uic->RemoveQuoteScreen();
    session->Frames(60);
    engine::GameObject& question = *app().Find("Question");
    auto alpha = [&] { return question.GetComponent<engine::Text>()->color.a; };
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // A too short wait: the flash takes the question's place, which comes back after it.
    uic->inputField->SetText("2");
    uic->EnterWaitDays();
    session->Frames(41);
    EXPECT_EQ(alpha(), 0.0f);
    // After the flashes and the lasting line that names the minimum.
    session->Frames(900);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // The resting evolve button shows its rim, not a face.
    engine::GameObject& evolve = *app().Find("Button");
    EXPECT_LT(ImageAlpha(evolve), 1.0f);
    // A wait accepted: the question goes with the field and the button fills.
    uic->inputField->SetText("6");
    uic->EnterWaitDays();
    session->Frames(3);
    EXPECT_FALSE(question.activeInHierarchy());
    EXPECT_FLOAT_EQ(ImageAlpha(evolve), 1.0f);
}

TEST_F(GameFixture, TheWayOnTakesNoPressAndNoRingStopWhileItIsUnseen) {
    for (const int reduced : {0, 1}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        app().store().SetInt("reducedMotion", reduced);
        app().store().SetInt("rateMessageDismissed", 1);
        // Every achievement already earned: no card comes up over the screen and its ring.
        for (int i = 0; i < 50; ++i) app().store().SetInt("Achievement" + std::to_string(i), 1);
        StartWithRun(6, 1, 6, 7.0f);
        auto* uic = app().FindObjectOfType<UIController>();
        session->Frames(100);
        uic->RemoveQuoteScreen();
        session->Frames(60);
        engine::GameObject& way = *uic->newThingButton;
        auto& wayButton = *way.GetComponent<engine::Button>();
        auto* ring = app().FindObjectOfType<engine::KeyboardFocus>();
        ASSERT_NE(ring, nullptr);
        auto inRing = [&] {
            for (const auto& stop : ring->Reachable())
                if (stop.object == &way) return true;
            return false;
        };
        app().Find("Button")->GetComponent<engine::Button>()->Press();
        // The rules switch at the press, as before.
        EXPECT_EQ(app().store().GetInt("thingComplete"), 1);
        EXPECT_TRUE(uic->complete->activeSelf());

        // Shown but not yet drawn: a press does nothing and the ring passes over it.
        int unseen = 0;
        for (int frame = 1; frame <= 90; ++frame) {
            session->Frames(1);
            if (ImageAlpha(way) >= 0.5f) break;
            ++unseen;
            SCOPED_TRACE("frame " + std::to_string(frame));
            EXPECT_TRUE(way.activeInHierarchy());
            EXPECT_FALSE(wayButton.IsInteractable());
            EXPECT_FALSE(inRing());
            wayButton.Press();
            EXPECT_FALSE(uic->escapeBtn->activeSelf()) << "an unseen press opened the kinds";
        }
        EXPECT_GT(unseen, 40) << "unseen for about 0.7 s";
        // Once it is there it is the way on.
        session->Frames(70);
        EXPECT_FLOAT_EQ(ImageAlpha(way), 1.0f);
        EXPECT_TRUE(wayButton.IsInteractable());
        EXPECT_TRUE(inRing());
        wayButton.Press();
        EXPECT_TRUE(uic->escapeBtn->activeSelf());
        uic->TriggerPanel(false);
        session->Frames(60);
    }
}

TEST_F(GameFixture, WithReducedMotionTheThingAndTheDotsJumpToTheirPlace) {
    app().store().SetInt("reducedMotion", 1);
    StartWithRun(20, 0, 1, 2.0f);
    auto* uic = app().FindObjectOfType<UIController>();
    session->Frames(100);
    uic->RemoveQuoteScreen();
    session->Frames(60);
    engine::GameObject& thing = app().FindObjectOfType<quillory::Thing>()->gameObject();
    engine::GameObject& dots = *app().Find("Dots");
    auto y = [](engine::GameObject& o) {
        return o.GetComponent<engine::RectTransform>()->anchoredPosition().y;
    };
    const float thingDown = y(thing), dotsDown = y(dots);
    // The entry comes back and goes again: each time the whole way in the frame after.
    uic->inputField->gameObject().SetActive(true);
    session->Frames(2);
    EXPECT_NEAR(y(thing) - thingDown, 76.0f, 0.01f);
    EXPECT_NEAR(y(dots) - dotsDown, 76.0f, 0.01f);
    EXPECT_FALSE(app().wantsEveryFrame()) << "nothing left to move";
    uic->inputField->gameObject().SetActive(false);
    session->Frames(2);
    EXPECT_EQ(y(thing), thingDown);
    EXPECT_EQ(y(dots), dotsDown);
}

TEST_F(GameFixture, TheCompletionBurstsStarsStayWholeUntilTheyHaveShrunk) {
    // A white star half see-through is a grey star on the dark background: the stars keep
    // their colour whole for most of their life and fade only once small.
    app().store().SetInt("rateMessageDismissed", 1);
    StartWithRun(6, 1, 6, 7.0f);
    auto* uic = app().FindObjectOfType<UIController>();
    session->Frames(100);
    uic->RemoveQuoteScreen();
    session->Frames(60);
    app().Find("Button")->GetComponent<engine::Button>()->Press();
    session->Frames(16);
    ASSERT_EQ(CountObjects("CompleteBurst"), 1);
    engine::GameObject* burst = app().Find("CompleteBurst");
    ASSERT_NE(burst, nullptr);
    ASSERT_EQ(burst->GetComponentsInChildren<engine::ParticleBurst>(true).size(), 2u)
        << "the white stars and the golden ones";
    int seen = 0;
    for (int frame = 0; frame < 60; ++frame) {
        session->Frames(1);
        // The burst goes when its last star has: looked up again each frame.
        burst = app().Find("CompleteBurst");
        if (!burst) break;
        for (const auto* stars : burst->GetComponentsInChildren<engine::ParticleBurst>(true))
            for (const auto& star : stars->particles()) {
                const float life = star.age / star.lifetime;
                if (life > 0.6f) continue;
                ++seen;
                EXPECT_FLOAT_EQ(star.alpha, 1.0f) << "at " << life << " of its life";
            }
    }
    EXPECT_GT(seen, 100);
}
