/*
 * Builds the Standard scene afresh for each test, without letting it wake, and checks the tree for
 * what other game code relies on: names, child order, localisation keys, the controller's
 * references and starting positions. The fixture's constructor does all the setup, and the tests
 * then only read the tree, apart from the last one, which rewrites one label to measure it.
 * Objects are reached by name through One or Named, both of which rest on the walk in Visit.
 * Renaming or reordering an object in the scene builder therefore shows up here as a failed test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/language/localize.h"
#include "game/language/quotes.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_scene.h"
#include "tests/engine/desktop_app.h"

namespace {

using engine::GameObject;

// The main scene as built, before anything in it wakes: what the controllers find when the
// scene loads.
class StandardSceneTest : public ::testing::Test {
protected:
    StandardSceneTest() {
        // Both asset roots and the output size are in place before the build, so whatever it loads
        // or measures already has them.
        app.Service<engine::Assets>().AddRoot(QUILLORY_ASSET_DIR);
        app.Service<engine::Assets>().AddRoot(QUILLORY_GENERATED_ASSET_DIR);
        app.Service<engine::FrameView>().SetOutputSize({1080.0f, 1920.0f});
        // A scoped guard: it has to be declared before the build and lasts to the end of the
        // constructor, so the whole of BuildStandard runs under it.
        engine::LifecycleSuspension asleep(app);
        quillory::BuildStandard(scene);
    }

    // Goes depth first, each parent before its children, and skips nothing, so inactive objects
    // are visited as well.
    void Visit(const std::function<void(GameObject&)>& visit) {
        std::function<void(GameObject&)> walk = [&](GameObject& object) {
            visit(object);
            for (const auto& child : object.children()) walk(*child);
        };
        for (const auto& root : scene.roots()) walk(*root);
    }

    // Matches the exact name and gives an empty list when there is none. The pointers are borrowed
    // from the scene and must not outlive it.
    std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> found;
        Visit([&](GameObject& object) {
            if (object.name() == name) found.push_back(&object);
        });
        return found;
    }

    GameObject& One(const std::string& name) {
        auto found = Named(name);
        // A reference cannot stand for "none", so a missing or repeated name throws; GoogleTest
        // reports that as a failure of the running test, with the name and the count.
        if (found.size() != 1)
            throw std::runtime_error(name + " is there " + std::to_string(found.size()) + " times");
        return *found.front();
    }

    // One inactive ancestor is enough to make an object inactive, so the climb starts at the
    // object itself and goes on past the root.
    static bool ActiveInHierarchy(const GameObject& object) {
        for (const GameObject* o = &object; o; o = o->parent())
            if (!o->activeSelf()) return false;
        return true;
    }

    // Looks at direct children only and leaves out those without a Text, so a position in this
    // list can differ from the child's own index.
    static std::vector<engine::Text*> ChildLabels(const GameObject& object) {
        std::vector<engine::Text*> labels;
        for (const auto& child : object.children())
            if (auto* text = child->GetComponent<engine::Text>()) labels.push_back(text);
        return labels;
    }

    // An object without a Localize gives an empty key, which then fails the comparison with the
    // expected key instead of dereferencing null.
    static std::string KeyOf(const GameObject& object) {
        auto* localize = object.GetComponent<quillory::Localize>();
        return localize ? localize->key : std::string();
    }

    // Declared before the scene, which takes its address: members are destroyed in reverse order,
    // so the app outlives the scene.
    engine::App app{engine::DesktopTestConfig()};
    engine::Scene scene{&app, "Standard"};
};

TEST_F(StandardSceneTest, EveryObjectTheCodeLooksUpIsThereOnceAndActive) {
    const std::vector<std::string> names = {
        // Found by name at start-up; lookups find active objects only.
        "HelpScreen", "AchievementsScreen", "QuoteScreen", "RateMessage", "Header", "PanelImage",
        "Countdown", "until", "Notification (0)", "InputField", "MenuButton", "EscapeButton",
        "Button", "Error", "Complete", "Countdown until", "Panel", "AchievementNotificationScreen",
        "NotificationDotsIndicator", "Info",
        // Looked up or compared by other parts of the game.
        "ButterflyButton", "Languages", "DarkToggleButton", "Separator", "ShareImg", "ResetImg",
        "HelpButton", "Quote", "TapScreen", "CompletedNum", "PressedNum", "Percentage",
        "Times Pressed", "Times Completed", "NotificationAchievementIndicator",
        "ConfirmAchievementButton", "HeartButton", "FlowerButton", "KimonButton", "EggButton",
        "CakeButton", "ResetButton", "ShareButton", "ShareAchievementButton", "Placeholder",
        "Achievement0", "Achievement49", "Thing", "SoundController", "ThingContainer"};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto found = Named(name);
        // Must stop the test here, since front() on an empty list is undefined.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_TRUE(ActiveInHierarchy(*found.front()));
    }
}

TEST_F(StandardSceneTest, ConfirmableButtonsHoldTheNameThenTheLineUnderIt) {
    const std::map<std::string, std::string> buttons = {
        {"HeartButton", "heart"},   {"ButterflyButton", "butterfly"},
        {"FlowerButton", "flower"}, {"KimonButton", "kimon"},
        {"EggButton", "egg"},       {"CakeButton", "cake"},
        {"ResetButton", "reset"}};
    for (const auto& [name, key] : buttons) {
        SCOPED_TRACE(name);
        GameObject& button = One(name);
        const auto labels = ChildLabels(button);
        ASSERT_EQ(labels.size(), 2u);
        // The language switch resizes the first child itself, whatever it is.
        EXPECT_EQ(button.GetChild(0)->GetComponent<engine::Text>(), labels[0]);
        EXPECT_EQ(KeyOf(labels[0]->gameObject()), key);
        // The second key is derived from the first: "heart" is followed by "heartInfo".
        EXPECT_EQ(KeyOf(labels[1]->gameObject()), key + "Info");
    }
}

TEST_F(StandardSceneTest, AchievementCardsKeepIconTitleDescriptionMark) {
    // The card on the notification screen is checked with the fifty of the list and is expected to
    // be built with the texts of index 0.
    std::vector<std::pair<std::string, int>> cards = {{"NotificationAchievement", 0}};
    for (int i = 0; i < 50; ++i) cards.emplace_back("Achievement" + std::to_string(i), i);
    for (const auto& [name, index] : cards) {
        SCOPED_TRACE(name);
        GameObject& card = One(name);
        ASSERT_NE(card.GetComponent<engine::Image>(), nullptr);
        // Guards the GetChild calls up to index 3; further children are allowed.
        ASSERT_GE(card.childCount(), 4u);
        EXPECT_NE(card.GetChild(0)->GetComponent<engine::Image>(), nullptr);
        // Object names begin with a capital and keys do not: the card "Achievement7" needs
        // "achievement7Title" and "achievement7Desc".
        const std::string key = "achievement" + std::to_string(index);
        EXPECT_EQ(KeyOf(*card.GetChild(1)), key + "Title");
        EXPECT_EQ(KeyOf(*card.GetChild(2)), key + "Desc");
        EXPECT_NE(card.GetChild(3)->GetComponent<engine::Image>(), nullptr);
        auto* pop = card.GetChild(3)->GetComponent<engine::Animation>();
        ASSERT_NE(pop, nullptr);
        EXPECT_TRUE(pop->HasClip("AchievementComplete"));
    }
    // Compares addresses, so the card must be the screen's first child, not merely somewhere
    // inside it.
    EXPECT_EQ(One("AchievementNotificationScreen").GetChild(0), &One("NotificationAchievement"));
}

TEST_F(StandardSceneTest, TheControllerGetsItsDotsIconsAndTemplate) {
    auto& uic = *One("Canvas").GetComponent<quillory::UIController>();
    ASSERT_EQ(uic.notifications.size(), 7u);
    for (std::size_t i = 0; i < uic.notifications.size(); ++i) {
        GameObject& dot = uic.notifications[i]->gameObject();
        // The list order has to match the numbers in the names: entry 3 must be "Notification
        // (3)".
        EXPECT_EQ(dot.name(), "Notification (" + std::to_string(i) + ")");
        ASSERT_NE(dot.GetChild(0), nullptr);
        EXPECT_NE(dot.GetChild(0)->GetComponent<engine::Image>(), nullptr);
        EXPECT_NE(dot.GetChild(0)->GetComponent<engine::Animation>(), nullptr);
        EXPECT_NE(dot.GetComponent<engine::Animation>(), nullptr);
    }
    std::vector<std::string> icons;
    for (const auto& icon : uic.menuIcons) icons.push_back(icon->gameObject().name());
    // Compared as a whole, so the order of the icons counts as well as their names.
    EXPECT_EQ(icons,
              (std::vector<std::string>{"Heart", "Butterfly", "Flower", "Kimon", "Egg", "Cake"}));
    EXPECT_TRUE(uic.darkBtnImg0 && uic.darkBtnImg1);
    EXPECT_TRUE(static_cast<bool>(uic.particlesPrefab));
}

// A screen that a clip opens must stand where that clip begins, or it jumps on first use.
TEST_F(StandardSceneTest, ClosedScreensStandWhereTheirOpeningClipsBegin) {
    struct Case {
        // The object holding the Animation, the clip's name on it, and the object the clip moves.
        // The achievements screen plays a clip named "HelpScreen" too.
        std::string player, clip, target;
    };
    const std::vector<Case> cases = {
        {"Panel", "Panel", "Sheet"},
        {"HelpScreen", "HelpScreen", "HelpScreen"},
        {"AchievementsScreen", "HelpScreen", "AchievementsScreen"},
        {"AchievementNotificationScreen", "AchievementGotten", "AchievementNotificationScreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player + " " + c.clip);
        auto& clips = *One(c.player).GetComponent<engine::Animation>();
        const engine::Clip& clip = clips[c.clip].clip();
        // Track paths are relative to the player, and an empty one means the player itself:
        // "Sheet" for Panel, "" for HelpScreen.
        const std::string path = c.target == c.player ? "" : c.target;
        // Without this flag a clip with no matching position track would pass with nothing
        // compared.
        bool moved = false;
        for (const auto& track : clip.tracks()) {
            if (track.property != engine::ClipProperty::Position || track.path != path) continue;
            moved = true;
            const auto& first = std::get<engine::Curve<engine::Vec2>>(track.curve).keys().front();
            const engine::Vec2 at =
                One(c.target).GetComponent<engine::RectTransform>()->anchoredPosition();
            // Only a key at time zero makes its value the place where the clip begins.
            EXPECT_EQ(first.time, 0.0f);
            EXPECT_FLOAT_EQ(at.x, first.value.x);
            EXPECT_FLOAT_EQ(at.y, first.value.y);
        }
        EXPECT_TRUE(moved);
    }
}

// Every quotation of a language fits the quote screen's box: one that does not is cut off
// where it leaves it. (The fixed labels are checked in the running scene elsewhere.)
TEST_F(StandardSceneTest, EveryQuotationFitsTheQuoteScreen) {
    auto& quote = *One("Quote").GetComponent<engine::Text>();
    // Read once, before the text changes, so every quotation is held against the same box.
    const engine::Vec2 room = quote.gameObject().GetComponent<engine::RectTransform>()->GetSize();
    for (const auto* quotes :
         {&quillory::kQuotesEnglish, &quillory::kQuotesGerman, &quillory::kQuotesFrench}) {
        for (const char* entry : *quotes) {
            quote.text = entry;
            const engine::Vec2 needed = quote.preferredSize();
            // One unit of slack for rounding: in a box 900 wide, 901 passes and 901.5 fails.
            EXPECT_LE(needed.x, room.x + 1.0f) << entry;
            EXPECT_LE(needed.y, room.y + 1.0f) << entry;
        }
    }
}

}  // namespace
