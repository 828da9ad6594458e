#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/achievements/achievement.h"
#include "game/achievements/achievement_controller.h"
#include "game/achievements/achievement_counters.h"
#include "game/core/thing.h"
#include "game/mainscreen/ui_controller.h"
#include "tests/game/game_fixture.h"

using quillory::AchievementController;
using quillory::AchievementCounters;

namespace {

// What an achievement's English description promises: `count` of something, for a kind.
struct Promise {
    enum What { Taps, Completions, WaitingDots, DaysInARow } what;
    std::string kind;  // for taps and completions
    int count;
};

// The kinds as the descriptions spell them, singular and plural.
std::string KindOf(const std::string& word) {
    const std::pair<const char*, const char*> kinds[] = {{"Heart", "heart"},
                                                         {"Hearts", "heart"},
                                                         {"Butterfly", "butterfly"},
                                                         {"Butterflies", "butterfly"},
                                                         {"Kimon", "kimon"},
                                                         {"Kimons", "kimon"},
                                                         {"Flower", "flower"},
                                                         {"Flowers", "flower"},
                                                         {"Egg", "egg"},
                                                         {"Eggs", "egg"},
                                                         {"Cake", "cake"},
                                                         {"Cakes", "cake"}};
    for (const auto& [spelt, kind] : kinds)
        if (word == spelt) return kind;
    return "";
}

int NumberOf(const std::string& text) {
    if (text == "a" || text == "an") return 1;
    std::string digits;
    for (char c : text)
        if (c != ',') digits += c;
    return digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos
               ? -1
               : std::stoi(digits);
}

// The promises of the game's English achievement texts, by index; achievements that promise
// no count (a discovery, a share, the first start) are left out.
std::map<int, Promise> Promises() {
    std::ifstream in(QUILLORY_TEST_DIR "/../assets/Languages/English.txt", std::ios::binary);
    std::map<int, Promise> promises;
    const std::regex desc(R"(^achievement(\d+)Desc=(.*)$)");
    const std::regex taps(R"(^Tap the (\w+) ([\d,]+) times$)");
    const std::regex completions(R"(^Complete (a|an|[\d,]+) (\w+)$)");
    const std::regex dots(R"(^Let ([\d,]+) Evolution Dots pile up$)");
    const std::regex streak(R"(^Open the game ([\d,]+) days in a row$)");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::smatch m, p;
        if (!std::regex_match(line, m, desc)) continue;
        const int index = std::stoi(m[1]);
        const std::string text = m[2];
        if (std::regex_match(text, p, taps) && !KindOf(p[1]).empty())
            promises[index] = {Promise::Taps, KindOf(p[1]), NumberOf(p[2])};
        else if (std::regex_match(text, p, completions) && !KindOf(p[2]).empty())
            promises[index] = {Promise::Completions, KindOf(p[2]), NumberOf(p[1])};
        else if (std::regex_match(text, p, dots))
            promises[index] = {Promise::WaitingDots, "", NumberOf(p[1])};
        else if (std::regex_match(text, p, streak))
            promises[index] = {Promise::DaysInARow, "", NumberOf(p[1])};
    }
    return promises;
}

// Counters brought up through the rules of counting, as play would: taps and completions of a
// kind, dots waiting, openings on consecutive days.
struct Player {
    AchievementCounters counters;
    std::map<std::pair<int, std::string>, int> done;  // what was done, by kind
    engine::LocalDate day{2027, 3, 1};

    Player() { Open(); }
    void Open() { counters = quillory::StreakAfterOpening(counters, day); }
    void Do(const Promise& promise, int times) {
        for (int i = 0; i < times; ++i) {
            switch (promise.what) {
                case Promise::Taps:
                    counters = quillory::CountTap(counters, promise.kind);
                    break;
                case Promise::Completions:
                    counters = quillory::CountCompletion(counters, promise.kind);
                    break;
                case Promise::WaitingDots:
                    counters = quillory::RaiseDotRecord(counters, done[{promise.what, ""}] + 1);
                    break;
                case Promise::DaysInARow:
                    day = engine::AddDays(day, 1);
                    Open();
                    break;
            }
            ++done[{promise.what, promise.kind}];
        }
    }
    // Whether what was done meets a promise: the streak counts from the first opening.
    bool Meets(const Promise& promise) const {
        const auto it = done.find({promise.what, promise.kind});
        const int count =
            (it == done.end() ? 0 : it->second) + (promise.what == Promise::DaysInARow ? 1 : 0);
        return count >= promise.count;
    }
};

std::set<int> Holding(const AchievementCounters& counters, const engine::Store& store) {
    std::set<int> holding;
    for (int i = 0; i < quillory::kAchievementCount; ++i)
        if (quillory::RuleHolds(i, counters, store)) holding.insert(i);
    return holding;
}

}  // namespace

// Each achievement that promises a count in its text is earned at that count and not one
// below; with nothing else done, exactly the promises met hold (and the first start's).
TEST(AchievementRules, EachCountedAchievementComesAtTheCountItsTextPromises) {
    const std::map<int, Promise> promises = Promises();
    // Every achievement but the first start, the discoveries, the long waits, the dark heart,
    // the reset ones and the share promises a count.
    ASSERT_EQ(promises.size(), 42u);
    const engine::Store store;
    for (const auto& [index, promise] : promises) {
        SCOPED_TRACE("achievement " + std::to_string(index) + ", count " +
                     std::to_string(promise.count));
        ASSERT_GT(promise.count, 0);
        Player player;
        const int first = promise.what == Promise::DaysInARow ? 1 : 0;  // the first opening
        player.Do(promise, promise.count - 1 - first);
        for (bool reached : {false, true}) {
            std::set<int> expected{0};
            for (const auto& [other, otherPromise] : promises)
                if (player.Meets(otherPromise)) expected.insert(other);
            EXPECT_EQ(expected.count(index), reached ? 1u : 0u);
            EXPECT_EQ(Holding(player.counters, store), expected) << (reached ? "at" : "below");
            player.Do(promise, 1);
        }
    }
}

TEST(AchievementRules, TheWineCountersAndTheCurrentStreakEarnNothing) {
    AchievementCounters counters;
    const engine::Store store;
    for (int i = 0; i < 1000; ++i) {
        counters = quillory::CountTap(counters, "wine");
        counters = quillory::CountCompletion(counters, "wine");
    }
    counters.daysInRow = 400;
    EXPECT_EQ(counters.timesWinePressed, 1000);
    EXPECT_EQ(Holding(counters, store), std::set<int>{0});
}

TEST(AchievementRules, CountsGoToTheKindTappedOnlyAndStopAtTheTop) {
    AchievementCounters counters;
    for (const char* kind : {"", "dragon", "Heart"}) {
        counters = quillory::CountTap(counters, kind);
        counters = quillory::CountCompletion(counters, kind);
    }
    EXPECT_EQ(counters, AchievementCounters{}) << "an unknown kind counts nothing";
    counters = quillory::CountTap(counters, "cake");
    EXPECT_EQ(counters.timesCakePressed, 1);
    EXPECT_EQ(counters.timesCakeCompleted, 0);
    counters.timesCakeCompleted = 2147483647;
    EXPECT_EQ(quillory::CountCompletion(counters, "cake").timesCakeCompleted, 2147483647);
    counters.notificationDotHighScore = 5;
    EXPECT_EQ(quillory::RaiseDotRecord(counters, 2).notificationDotHighScore, 5);
    EXPECT_EQ(quillory::RaiseDotRecord(counters, 6).notificationDotHighScore, 6);
}

TEST(AchievementRules, TheFullResetZeroesTheCountsAndStartsTheStreakAtOne) {
    AchievementCounters counters;
    counters.timesKimonPressed = 300;
    counters.timesEggCompleted = 4;
    counters.notificationDotHighScore = 21;
    counters.daysInRow = 12;
    counters.daysInRowHighScore = 40;
    counters.lastTimeOpened = "2027-03-01";
    const AchievementCounters reset = quillory::ResetCounters(counters);
    AchievementCounters expected;
    expected.daysInRow = 1;
    expected.daysInRowHighScore = 1;
    expected.lastTimeOpened = "2027-03-01";
    EXPECT_EQ(reset, expected);
    const engine::Store store;
    EXPECT_EQ(Holding(reset, store), std::set<int>{0});
}

TEST(AchievementRules, TheCountersAreWrittenWhereTheyChangedAndReadBack) {
    engine::Store store;
    const AchievementCounters before;
    AchievementCounters after = quillory::CountTap(before, "egg");
    after.Write(store, before);
    EXPECT_EQ(store.GetInt("timesEggPressed"), 1);
    EXPECT_FALSE(store.HasInt("timesHeartPressed")) << "a counter never counted stays absent";
    after.daysInRow = 3;
    after.lastTimeOpened = "2027-03-03";
    after.Write(store, before);
    const AchievementCounters read = AchievementCounters::Read(store);
    EXPECT_EQ(read, after);
}

// The achievements that read the save rather than a count: each flag holds only at 1.
TEST(AchievementRules, EachSavedFlagEarnsOnlyAtOne) {
    const std::pair<const char*, int> flags[] = {{"darkmodeDiscovered", 13},
                                                 {"resetAllAchievementAchieved", 14},
                                                 {"resettedCompleteThing", 48},
                                                 {"shared", 49}};
    for (const auto& [key, index] : flags) {
        SCOPED_TRACE(key);
        for (int value : {0, 2, -1, 1}) {
            engine::Store store;
            store.SetInt(key, value);
            const std::set<int> expected = value == 1 ? std::set<int>{0, index} : std::set<int>{0};
            EXPECT_EQ(Holding(AchievementCounters{}, store), expected) << value;
        }
    }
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
        engine::Store store;
        for (const auto& [key, value] : c.ints) store.SetInt(key, value);
        store.SetString("currentThing", c.kind);
        EXPECT_EQ(Holding(AchievementCounters{}, store), c.holding);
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
