#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "game/core/shelf.h"
#include "game/core/thing.h"
#include "game/mainscreen/ui_controller.h"
#include "tests/game/game_fixture.h"

using engine::Color;
using quillory::UIController;

namespace {

Color ImageOf(engine::App& app, const char* name) {
    return app.Find(name)->GetComponent<engine::Image>()->color;
}
Color LabelOf(engine::GameObject& object) {
    return object.GetComponent<engine::Text>()->color;
}

constexpr Color kDarkGrey{0.16f, 0.16f, 0.16f, 1.0f};
constexpr Color kAccentBlue{0.0f, 0.58f, 1.0f, 1.0f};
constexpr Color kLightBlue{0.4f, 0.8f, 0.9f, 1.0f};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

}  // namespace

TEST_F(GameFixture, TheThemesPaintTheirTargetsAndTheBrightOneRestoresTheSceneColours) {
    auto& a = app();
    auto& uic = *a.FindObjectOfType<UIController>();
    auto& camera = *engine::Camera::Main(a);
    const Color cream = camera.backgroundColor;
    const Color countdown = LabelOf(*uic.countdown->GetChild(0));
    const Color until = LabelOf(*uic.countdown->GetChild(1));
    const Color help = ImageOf(a, "HelpScreen");

    uic.ToggleDarkMode();
    EXPECT_EQ(a.store().GetInt("darkmode"), 1);
    EXPECT_EQ(a.store().GetInt("darkmodeEnabled"), 1);
    EXPECT_EQ(a.store().GetInt("darkmodeDiscovered"), 1);
    EXPECT_EQ(camera.backgroundColor, kDarkGrey);
    EXPECT_EQ(LabelOf(*uic.countdown->GetChild(0)), kAccentBlue);
    EXPECT_EQ(LabelOf(*uic.countdown->GetChild(1)), kLightBlue);
    EXPECT_EQ(ImageOf(a, "HelpScreen"), kDarkGrey);
    EXPECT_EQ(ImageOf(a, "AchievementsScreen"), kDarkGrey);
    EXPECT_EQ(ImageOf(a, "Achievement7"), kBlack);
    EXPECT_EQ(ImageOf(a, "Separator"), kAccentBlue);
    EXPECT_EQ(ImageOf(a, "ShareImg"), kWhite);
    EXPECT_EQ(ImageOf(a, "ResetImg"), kWhite);
    EXPECT_EQ(ImageOf(a, "HelpButton"), kBlack);
    EXPECT_EQ(uic.infoPanel->GetComponent<engine::Image>()->color,
              (Color{0.1037f, 0.1037f, 0.1037f, 1.0f}));
    // Buttons that keep their own colours.
    EXPECT_NE(ImageOf(a, "Button"), kBlack);
    EXPECT_NE(ImageOf(a, "MenuButton"), kBlack);
    auto& field = *uic.inputField;
    EXPECT_EQ(field.gameObject().GetComponent<engine::Image>()->color,
              (Color{0.4745f, 0.4745f, 0.4745f, 1.0f}));
    EXPECT_EQ(field.gameObject().GetComponent<engine::Outline>()->effectColor, kBlack);
    EXPECT_EQ(field.colors().pressedColor, (Color{0.5176471f, 0.5176471f, 0.5176471f, 1.0f}));
    EXPECT_EQ(field.colors().fadeDuration, 0.0f);
    EXPECT_EQ(uic.quoteScreen->GetChild(1)->GetComponent<engine::Text>()->color,
              (Color{1, 1, 1, 0}));

    uic.ToggleDarkMode();
    EXPECT_EQ(a.store().GetInt("darkmode"), 0);
    EXPECT_EQ(a.store().GetInt("darkmodeEnabled"), 0);
    EXPECT_EQ(a.store().GetInt("darkmodeDiscovered"), 1);
    EXPECT_EQ(a.store().GetInt("darkModeSwitchedSinceEntering"), 2);
    EXPECT_EQ(camera.backgroundColor, help);
    EXPECT_EQ(help, cream);
    EXPECT_EQ(LabelOf(*uic.countdown->GetChild(0)), countdown);
    EXPECT_EQ(LabelOf(*uic.countdown->GetChild(1)), until);
    EXPECT_EQ(ImageOf(a, "Achievement7"), uic.achievementColor);
    EXPECT_EQ(ImageOf(a, "Separator"), kWhite);
    EXPECT_EQ(ImageOf(a, "ShareImg"), kBlack);
    EXPECT_EQ(ImageOf(a, "HelpButton"), kWhite);
    // The help button's first label ends black, after step 8 gave it the text colour.
    EXPECT_EQ(a.Find("HelpButton")->GetComponentInChildren<engine::Text>()->color, kBlack);
    EXPECT_EQ(field.gameObject().GetComponent<engine::Outline>()->effectColor,
              (Color{0, 0, 0, 0.12941177f}));
    EXPECT_EQ(field.colors().normalColor, kWhite);
}

TEST_F(GameFixture, AScreenHiddenAtTheSwitchTakesTheThemeWhenShown) {
    auto& uic = *app().FindObjectOfType<UIController>();
    // The notification screen of the first start, hidden while the theme changes.
    uic.achievementNotificationScreen->SetActive(false);
    uic.infoPanel->SetActive(false);
    uic.ToggleDarkMode();
    EXPECT_EQ(app().Find("AchievementNotificationScreen"), nullptr);
    uic.infoPanel->SetActive(true);
    session->Frames(1);
    for (auto* label : uic.infoPanel->GetComponentsInChildren<engine::Text>())
        EXPECT_EQ(label->color, kWhite) << label->gameObject().name();
    uic.ModifyAchievementNotifScreen(*app().Find("Achievement3"));
    EXPECT_EQ(uic.achievementNotificationScreen->GetComponent<engine::Image>()->color, kDarkGrey);
    EXPECT_EQ(uic.notificationAchievement->GetComponent<engine::Image>()->color, kBlack);
    for (int i : {1, 2})
        EXPECT_EQ(LabelOf(*uic.notificationAchievement->GetChild(static_cast<std::size_t>(i))),
                  kWhite);
}

// The dots keep their lit and dim look through theme switches, however the frames fall.
TEST_F(GameFixture, DotsKeepTheirLookThroughThemeSwitches) {
    StartWithRun(9, 3, 2, 3.0f);
    auto& uic = *app().FindObjectOfType<UIController>();
    auto alphas = [&] {
        std::vector<float> a;
        for (auto& dot : uic.notifications) a.push_back(dot->color.a);
        return a;
    };
    session->Frames(2);
    const std::vector<float> shown = alphas();
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[2], 1.0f);
    EXPECT_LT(shown[3], 1.0f);
    for (int i = 0; i < 3; ++i) {
        uic.ToggleDarkMode();
        session->Frame();
        EXPECT_EQ(alphas(), shown) << "after switch " << i;
    }
}

// Rows built while the game runs (the shelf's cards, the calendar's finished Things) come in
// the theme in front, and follow the switches after them like the scene's own widgets.
TEST_F(GameFixture, RowsBuiltWhileTheGameRunsTakeTheThemeInFront) {
    auto& a = app();
    quillory::AddToShelf(a, {.kind = "heart", .days = 6, .date = "2027-02-20", .dark = false, .started = ""});
    quillory::AddToShelf(a, {.kind = "egg", .days = 1, .date = "2027-03-01", .dark = false, .started = ""});
    auto& uic = *a.FindObjectOfType<UIController>();
    struct Row {
        const char* card;
        const char* line;  // its second line, a caption
    };
    const Row rows[] = {{"ShelfThing0", "Finished"}, {"CalendarThing0", "Finished"}};
    const Color softDark{1.0f, 1.0f, 1.0f, 0.82f};
    const Color softBright{0.227f, 0.204f, 0.251f, 0.82f};
    const auto expectRows = [&](bool dark, const char* when) {
        for (const Row& row : rows) {
            engine::GameObject* card = a.Find(row.card);
            ASSERT_NE(card, nullptr) << row.card << " " << when;
            EXPECT_EQ(card->GetComponent<engine::Image>()->color,
                      dark ? kBlack : uic.achievementColor)
                << row.card << " " << when;
            EXPECT_EQ(LabelOf(*card->FindChild("Kind")), dark ? kWhite : uic.textColor)
                << row.card << " " << when;
            EXPECT_EQ(LabelOf(*card->FindChild(row.line)), dark ? softDark : softBright)
                << row.card << " " << when;
        }
    };

    // Built in the bright theme, which paints them in the scene's colours.
    uic.ShelfScreenActive(true);
    uic.CalendarScreenActive(true);
    session->Frames(2);
    expectRows(false, "built bright");
    // Switched while shown.
    uic.ToggleDarkMode();
    expectRows(true, "switched to dark");
    // Built again in the dark theme: a month away and back, the shelf opened again.
    uic.CalendarScreenActive(false);
    uic.ShelfScreenActive(false);
    session->Frames(30);
    uic.ShelfScreenActive(true);
    uic.CalendarScreenActive(true);
    session->Frames(2);
    expectRows(true, "built dark");
    // And back: the rows thrown away on the way are no longer the painter's.
    uic.ToggleDarkMode();
    expectRows(false, "switched to bright");
}

// A scene loaded anew (a backup brought back) is built in its own colours, not in the theme
// the scene before it ended in.
TEST_F(GameFixture, ASceneLoadedAnewDoesNotTakeTheThemeOfTheSceneBefore) {
    auto& a = app();
    const Color cream = ImageOf(a, "HelpScreen");
    a.FindObjectOfType<UIController>()->ToggleDarkMode();
    ASSERT_EQ(ImageOf(a, "HelpScreen"), kDarkGrey);
    a.store().SetInt("darkmode", 0);
    a.LoadSceneNow(a.activeSceneName());
    session->Frames(2);
    EXPECT_EQ(ImageOf(a, "HelpScreen"), cream);
    EXPECT_EQ(ImageOf(a, "Achievement7"), a.FindObjectOfType<UIController>()->achievementColor);
}
