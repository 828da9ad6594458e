#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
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
