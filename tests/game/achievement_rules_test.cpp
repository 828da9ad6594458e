#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/achievements/achievement.h"
#include "game/achievements/achievement_controller.h"
#include "game/core/thing.h"
#include "game/mainscreen/ui_controller.h"
#include "tests/game/game_fixture.h"

using quillory::AchievementController;

namespace {

using Counter = std::int32_t AchievementController::*;
using C = AchievementController;

// The rules that compare one counter with a threshold, as the game's rule list states them.
struct CounterCase {
    int index;
    Counter counter;
    std::int32_t threshold;
};
const CounterCase kCounterRules[] = {
    {1, &C::timesHeartCompleted, 1},        {2, &C::timesButterflyCompleted, 1},
    {3, &C::timesKimonCompleted, 1},        {4, &C::timesFlowerCompleted, 1},
    {5, &C::timesEggCompleted, 1},          {6, &C::timesCakeCompleted, 1},
    {7, &C::timesHeartPressed, 10},         {8, &C::timesButterflyPressed, 50},
    {9, &C::timesFlowerPressed, 10},        {10, &C::timesKimonPressed, 92},
    {11, &C::timesHeartPressed, 100},       {12, &C::timesHeartPressed, 1000},
    {17, &C::timesHeartCompleted, 2},       {18, &C::notificationDotHighScore, 3},
    {19, &C::timesEggPressed, 10},          {20, &C::timesButterflyPressed, 100},
    {21, &C::timesKimonPressed, 250},       {22, &C::notificationDotHighScore, 5},
    {23, &C::timesHeartPressed, 10000},     {24, &C::timesKimonCompleted, 2},
    {26, &C::timesFlowerPressed, 250},      {27, &C::notificationDotHighScore, 7},
    {28, &C::timesFlowerCompleted, 5},      {29, &C::timesEggCompleted, 3},
    {30, &C::timesCakeCompleted, 2},        {31, &C::timesCakePressed, 100},
    {32, &C::timesButterflyPressed, 1000},  {33, &C::timesKimonPressed, 2917},
    {34, &C::timesHeartCompleted, 5},       {35, &C::timesButterflyCompleted, 2},
    {36, &C::timesEggPressed, 500},         {37, &C::timesHeartCompleted, 10},
    {38, &C::timesKimonCompleted, 3},       {39, &C::timesCakePressed, 1000},
    {40, &C::timesEggPressed, 1000},        {41, &C::timesFlowerPressed, 500},
    {42, &C::notificationDotHighScore, 10}, {43, &C::daysInRowHighScore, 7},
    {44, &C::timesCakePressed, 5000},       {45, &C::timesFlowerPressed, 1000},
    {46, &C::notificationDotHighScore, 20}, {47, &C::daysInRowHighScore, 30},
};

// The rules that read one saved flag.
struct FlagCase {
    int index;
    const char* key;
};
const FlagCase kFlagRules[] = {
    {13, "darkmodeDiscovered"},
    {14, "resetAllAchievementAchieved"},
    {48, "resettedCompleteThing"},
    {49, "shared"},
};

// Every rule that holds for these counters and this save.
std::set<int> Holding(const AchievementController& c, const engine::Store& store) {
    std::set<int> holding;
    for (int i = 0; i < AchievementController::kCount; ++i)
        if (c.RuleHolds(i, store)) holding.insert(i);
    return holding;
}

}  // namespace

TEST(AchievementRules, EachCounterRuleHoldsAtItsThresholdAndNotJustBelow) {
    for (const auto& rule : kCounterRules) {
        SCOPED_TRACE("rule " + std::to_string(rule.index));
        AchievementController c;
        engine::Store store;
        c.daysInRowHighScore = 0;
        for (std::int32_t value : {rule.threshold - 1, rule.threshold}) {
            c.*rule.counter = value;
            EXPECT_EQ(c.RuleHolds(rule.index, store), value >= rule.threshold) << value;
            // With every other counter at zero exactly the rules on this counter that the
            // value reaches hold, and rule 0.
            std::set<int> expected{0};
            for (const auto& other : kCounterRules)
                if (other.counter == rule.counter && value >= other.threshold)
                    expected.insert(other.index);
            EXPECT_EQ(Holding(c, store), expected) << value;
        }
    }
}

TEST(AchievementRules, EachFlagRuleHoldsOnlyAtOne) {
    for (const auto& rule : kFlagRules) {
        SCOPED_TRACE(rule.key);
        AchievementController c;
        c.daysInRowHighScore = 0;
        for (int value : {0, 2, -1, 1}) {
            engine::Store store;
            store.SetInt(rule.key, value);
            EXPECT_EQ(c.RuleHolds(rule.index, store), value == 1) << value;
            EXPECT_EQ(Holding(c, store).size(), value == 1 ? 2u : 1u) << value;
        }
    }
}

TEST(AchievementRules, TheWineCountersAndTheCurrentStreakEarnNothing) {
    AchievementController c;
    engine::Store store;
    c.daysInRowHighScore = 0;
    c.timesWinePressed = 1000000;
    c.timesWineCompleted = 1000;
    c.daysInRow = 400;
    EXPECT_EQ(Holding(c, store), std::set<int>{0});
}

TEST(AchievementRules, LongWaitsAndTheDarkHeartFromTheSave) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> ints;
        std::string kind;
        std::set<int> holding;
    };
    const std::vector<Case> cases = {
        {"49 days", {{"days", 49}}, "", {0}},
        {"50 days", {{"days", 50}}, "", {0, 15}},
        {"50 days, complete", {{"days", 50}, {"thingComplete", 1}}, "", {0, 15, 16}},
        {"49 days, complete", {{"days", 49}, {"thingComplete", 1}}, "", {0}},
        {"earned 15 and 16 kept", {{"Achievement15", 1}, {"Achievement16", 1}}, "", {0, 15, 16}},
        {"dark heart",
         {{"thingComplete", 1}, {"darkmodeEnabled", 1}, {"darkModeSwitchedSinceEntering", 0}},
         "heart",
         {0, 25}},
        {"dark heart after a switch",
         {{"thingComplete", 1}, {"darkmodeEnabled", 1}, {"darkModeSwitchedSinceEntering", 1}},
         "heart",
         {0}},
        {"dark heart in the bright theme", {{"thingComplete", 1}}, "heart", {0}},
        {"dark egg", {{"thingComplete", 1}, {"darkmodeEnabled", 1}}, "egg", {0}},
        {"dark heart, not complete", {{"darkmodeEnabled", 1}}, "heart", {0}},
        {"earned 25 kept", {{"Achievement25", 1}}, "cake", {0, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AchievementController controller;
        controller.daysInRowHighScore = 0;
        engine::Store store;
        for (const auto& [key, value] : c.ints) store.SetInt(key, value);
        store.SetString("currentThing", c.kind);
        EXPECT_EQ(Holding(controller, store), c.holding);
    }
}

namespace {

AchievementController& Achievements(engine::App& app) {
    return *app.FindObjectOfType<AchievementController>();
}

engine::Color IconColor(engine::App& app, const char* name) {
    return app.Find(name)->GetComponent<engine::Image>()->color;
}

}  // namespace

TEST_F(GameFixture, TapsCountForTheCurrentKindOnlyAndTheDotRecordIsSavedEveryFrame) {
    auto& a = app();
    auto& store = a.store();
    auto& c = Achievements(a);
    store.SetString("currentThing", "");
    c.IncreasePressCount();
    c.IncreaseCompleteCount();
    store.SetString("currentThing", "dragon");
    c.IncreasePressCount();
    EXPECT_EQ(c.timesHeartPressed + c.timesWinePressed + c.timesHeartCompleted, 0);
    store.SetString("currentThing", "wine");
    c.IncreasePressCount();
    store.SetString("currentThing", "cake");
    c.IncreaseCompleteCount();
    EXPECT_EQ(store.GetInt("timesWinePressed"), 1);
    EXPECT_EQ(store.GetInt("timesCakeCompleted"), 1);
    EXPECT_EQ(store.GetInt("timesCakePressed"), 0);

    // A counter at the top of its range stays there.
    c.timesCakeCompleted = 2147483647;
    c.IncreaseCompleteCount();
    EXPECT_EQ(store.GetInt("timesCakeCompleted"), 2147483647);

    c.notificationDotHighScore = 5;
    store.SetInt("notificationDotHighScore", 0);
    c.IncreaseNotificationDotHighScore(2);
    EXPECT_EQ(c.notificationDotHighScore, 5);
    EXPECT_EQ(store.GetInt("notificationDotHighScore"), 5);
}

TEST_F(GameFixture, AStoredStreakBelowOneReadsAsOne) {
    // A restart is a new process: the store is read afresh each time.
    app().store().SetInt("daysInRow", -3);
    app().store().SetString("lastTimeOpened", "2027-03-01");
    session->Restart();
    session->Frames(2);
    EXPECT_EQ(app().store().GetInt("daysInRow"), 1);
    app().store().SetString("lastTimeOpened", "not a date");
    app().store().SetInt("daysInRow", 6);
    session->Restart();
    session->Frames(2);
    EXPECT_EQ(app().store().GetInt("daysInRow"), 1);
    EXPECT_EQ(app().store().GetString("lastTimeOpened"), "2027-03-01");
}

TEST_F(GameFixture, TheResetFlagNeedsExactlyOneAchievementMissing) {
    for (int earned : {48, 49, 50}) {
        SCOPED_TRACE(earned);
        auto& c = Achievements(app());
        for (int i = 0; i < 50; ++i)
            c.achievements[static_cast<std::size_t>(i)]->SetTag(i < earned ? "C" : "Untagged");
        c.ResetAllAchievements();
        EXPECT_EQ(app().store().GetInt("resetAllAchievementAchieved"), earned == 49 ? 1 : 0);
        for (auto& achievement : c.achievements) EXPECT_EQ(achievement->tag(), "Untagged");
    }
}

TEST_F(GameFixture, KindIconsLightOnTheFirstCompletionAndGoDarkAfterTheFullReset) {
    const engine::Color black{0, 0, 0, 1};
    const engine::Color white{1, 1, 1, 1};
    for (const char* icon : {"Heart", "Butterfly", "Flower", "Kimon", "Egg", "Cake"})
        EXPECT_EQ(IconColor(app(), icon), black) << icon;
    // One press short of a complete heart, then the press that completes it.
    StartWithRun(6, 1, 6, 7.0f);
    EXPECT_EQ(IconColor(app(), "Heart"), black);
    app().Find("Button")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(app().store().GetInt("thingComplete"), 1);
    EXPECT_EQ(app().store().GetInt("timesHeartCompleted"), 1);
    EXPECT_EQ(IconColor(app(), "Heart"), white);
    EXPECT_EQ(IconColor(app(), "Cake"), black);
    session->Restart();
    session->Frames(2);
    EXPECT_EQ(IconColor(app(), "Heart"), white);
    Achievements(app()).ResetAllAchievements();
    EXPECT_EQ(IconColor(app(), "Heart"), black);
}

// The rules are asked again only when something they read changed: a counter set on the
// controller alone, a saved flag, a tag, and the notification screen going away all count.
TEST_F(GameFixture, TheRulesSeeACounterAFlagAndATagWhateverChangesThem) {
    for (int i = 0; i < 50; ++i) app().store().SetInt("Achievement" + std::to_string(i), i == 0);
    session->Restart();
    session->Frames(5);
    auto& c = Achievements(app());
    auto shown = [&] { return app().Find("AchievementNotificationScreen") != nullptr; };
    auto title = [&] {
        return app()
            .Find("NotificationAchievement")
            ->GetChild(1)
            ->GetComponent<engine::Text>()
            ->text;
    };
    auto titleOf = [&](int index) {
        return c.achievements[static_cast<std::size_t>(index)]
            ->GetChild(1)
            ->GetComponent<engine::Text>()
            ->text;
    };
    ASSERT_FALSE(shown());
    session->Frames(30);
    ASSERT_FALSE(shown()) << "nothing new to ask for";

    c.timesHeartCompleted = 1;  // the field only, the save untouched
    session->Frames(1);
    ASSERT_TRUE(shown());
    EXPECT_EQ(title(), titleOf(1));
    // While it is up the others wait; once it has gone they are asked again.
    app().store().SetInt("darkmodeDiscovered", 1);
    session->Frames(3);
    EXPECT_EQ(title(), titleOf(1));
    app().Find("AchievementNotificationScreen")->SetActive(false);
    session->Frames(1);
    ASSERT_TRUE(shown());
    EXPECT_EQ(title(), titleOf(1)) << "not confirmed: asked for first again";
    c.achievements[1]->SetTag("C");  // given its earned look, as a confirmation does
    app().Find("AchievementNotificationScreen")->SetActive(false);
    session->Frames(1);
    ASSERT_TRUE(shown());
    EXPECT_EQ(title(), titleOf(13));

    // An entry earned before whose tag someone took away is given its look again.
    app().Find("AchievementNotificationScreen")->SetActive(false);
    session->Frames(2);
    c.achievements[0]->SetTag("Untagged");
    session->Frames(1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(title(), titleOf(0));
}

// An entry's look follows its tag however the tag changes, long after its last change.
TEST_F(GameFixture, AnAchievementsLookFollowsItsTagAndItsVeilTheCardsColour) {
    session->Frames(30);
    auto& entry = *Achievements(app()).achievements[5];
    engine::GameObject& icon = *entry.GetChild(0);
    auto enabled = [&](engine::GameObject& o) {
        return o.GetComponent<engine::Image>()->enabled();
    };
    engine::GameObject& veil = *icon.FindChild("Veil");
    engine::GameObject& lock = *icon.FindChild("Lock");
    engine::GameObject& mark = *entry.GetChild(3);
    ASSERT_EQ(entry.tag(), "Untagged");
    EXPECT_TRUE(enabled(veil));
    EXPECT_TRUE(enabled(lock));
    EXPECT_FALSE(enabled(mark));
    entry.SetTag("C");
    EXPECT_FALSE(enabled(veil));
    EXPECT_FALSE(enabled(lock));
    EXPECT_TRUE(enabled(mark));
    entry.SetTag("Untagged");
    EXPECT_TRUE(enabled(veil));
    // The veil draws in whatever colour the card has now, at its own strength.
    auto& card = *entry.GetComponent<engine::Image>();
    card.color = {0.2f, 0.4f, 0.6f, 1.0f};
    const engine::Color drawn = veil.GetComponent<engine::Image>()->drawColor();
    EXPECT_EQ(drawn.r, 0.2f);
    EXPECT_EQ(drawn.g, 0.4f);
    EXPECT_EQ(drawn.b, 0.6f);
    EXPECT_LT(drawn.a, 1.0f);
    EXPECT_GT(drawn.a, 0.5f);
}
