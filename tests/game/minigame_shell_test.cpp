/*
 * Checks the rules that fit the game to a screen, and the one shell object that carries them from
 * scene to scene. The pure rules for diagonal and aspect are tried on tables of numbers around
 * their limits; the rest load scenes in a headless session and read the shell, camera, canvas and
 * orientation. A scene load or a new camera size is followed by at least one frame before the
 * result is read. The tablet test starts its own session, because the fixture's screen counts as a
 * phone.
 */
#include <cmath>

#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "game/mainscreen/ui_controller.h"
#include "game/minigames/persistent_uic.h"
#include "tests/game/game_fixture.h"

using quillory::CanvasMatchForAspect;
using quillory::IsTabletDiagonal;
using quillory::PersistentUIC;
using quillory::ScreenDiagonalInches;

// The limit of seven inches is inclusive. The second case scales the 3-4-5 triangle by 1398: its
// diagonal is 6990 pixels, which at 1000 dpi is 6.99 inches and so falls just short.
TEST(TabletRule, SevenInchesAndMoreIsATablet) {
    struct Case {
        int width, height;
        float dpi;
        bool tablet;
    };
    // 3 x 4 x 5 triangles: 420 x 560 pixels at 100 dpi is a diagonal of exactly 7 inches.
    const Case cases[] = {
        {420, 560, 100.0f, true},      // 7.0 in
        {4194, 5592, 1000.0f, false},  // 6.99 in
        {1080, 1920, 440.0f, false},   // a phone, ~5 in
        {1600, 2560, 240.0f, true},    // a 10-inch tablet
        {1080, 1920, 0.0f, true},      // no density: an infinite diagonal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " @" +
                     std::to_string(c.dpi));
        EXPECT_EQ(IsTabletDiagonal(ScreenDiagonalInches(c.width, c.height, c.dpi)), c.tablet);
    }
    EXPECT_DOUBLE_EQ(ScreenDiagonalInches(420, 560, 100.0f), 7.0);
    // Dividing by a density of zero gives infinity rather than an error, and infinity passes the
    // limit, so a screen of unknown density is treated as a tablet.
    EXPECT_TRUE(std::isinf(ScreenDiagonalInches(1080, 1920, 0.0f)));
    EXPECT_TRUE(IsTabletDiagonal(7.0));
    EXPECT_FALSE(IsTabletDiagonal(6.99));
}

// The match is a switch with no values between 0 and 1. 0.57 itself still matches width, and
// nextafter gives the very next float above it, which already matches height.
TEST(AspectRule, NarrowScreensMatchWidthWiderOnesHeight) {
    struct Case {
        float aspect, match;
    };
    const Case cases[] = {
        {0.57f, 0.0f}, {std::nextafter(0.57f, 1.0f), 1.0f}, {0.5625f, 0.0f},  // 9:16
        {0.46f, 0.0f},                                                        // 9:19.5
        {0.75f, 1.0f},                                                        // 3:4 tablet
        {1.78f, 1.0f},                                                        // landscape
    };
    for (const Case& c : cases) EXPECT_EQ(CanvasMatchForAspect(c.aspect), c.match) << c.aspect;
}

namespace {

int CountShells(engine::App& app) {
    return static_cast<int>(app.FindObjectsOfType<PersistentUIC>(true).size());
}

// Finds the camera at each call instead of keeping it, so after a scene load the colour comes from
// the camera present then. It returns a copy, which lets a test hold the earlier colour for
// comparison.
engine::Color Background(engine::App& app) {
    return app.FindObjectOfType<engine::Camera>()->backgroundColor;
}

}  // namespace

// The shell is compared by address, so a replacement that looks the same would fail too. Three
// rounds are run because a copy added by each return to the main scene would pile up in the count.
// appStarted is true only until the first return.
TEST_F(GameFixture, OneShellSurvivesEverySceneLoad) {
    auto* first = app().FindObjectOfType<PersistentUIC>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->appStarted());
    EXPECT_EQ(&first->gameObject().scene(), &app().persistentScene());
    for (int round = 0; round < 3; ++round) {
        app().LoadScene("Heart Minigame");
        session->Frames(2);
        EXPECT_EQ(first->activeScene(), "Heart Minigame");
        app().LoadScene("Standard");
        session->Frames(2);
        EXPECT_EQ(CountShells(app()), 1);
        EXPECT_EQ(app().FindObjectOfType<PersistentUIC>(), first);
        EXPECT_FALSE(first->appStarted());
        // Back from a minigame: the quotation is not shown a second time.
        auto* uic = app().FindObjectOfType<quillory::UIController>();
        EXPECT_FALSE(uic->quoteScreenActive);
        EXPECT_FALSE(uic->quoteScreen->activeSelf());
    }
}

TEST_F(GameFixture, MinigameBackgroundIsDarkGreyOnlyInTheDarkTheme) {
    const engine::Color cream = Background(app());
    struct Case {
        const char* set;  // nullptr: the key absent
        int value;
        bool dark;
    };
    // The order matters: the case with no key must come first, because the later ones write the
    // key and nothing removes it. A value of 2 keeps the cream, so only exactly 1 means dark, not
    // any nonzero number.
    const Case cases[] = {
        {nullptr, 0, false}, {"darkmode", 0, false}, {"darkmode", 2, false}, {"darkmode", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        if (c.set) app().store().SetInt(c.set, c.value);
        app().LoadScene("Kimon Minigame");
        session->Frames(1);
        const engine::Color want = c.dark ? engine::Color{0.16f, 0.16f, 0.16f, 1.0f} : cream;
        EXPECT_EQ(Background(app()), want);
        // Going back to the main scene makes the next case enter the minigame afresh, with the
        // value it has just stored.
        app().LoadScene("Standard");
        session->Frames(1);
    }
}

TEST_F(GameFixture, TheCanvasMatchFollowsTheCameraAspect) {
    app().LoadScene("Butterfly Minigame");
    session->Frames(2);
    auto* camera = engine::Camera::Main(app());
    auto* scaler =
        app().FindObjectOfType<engine::Canvas>()->gameObject().GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    camera->SetOutputSize({1200.0f, 1920.0f});  // 0.625: a tablet in portrait
    session->Frames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f);
    // 540 / 960 is 0.5625, below the limit of 0.57, so the match drops back to width. Changing it
    // both ways without a scene load shows that the shell follows the camera while a scene runs.
    camera->SetOutputSize({540.0f, 960.0f});
    session->Frames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);
}

TEST_F(GameFixture, APhoneStaysPortrait) {
    // The fixture's screen: 540 x 960 at 160 dpi, about 6.9 inches.
    auto* shell = app().FindObjectOfType<PersistentUIC>();
    EXPECT_FALSE(shell->isTablet());
    EXPECT_EQ(app().Service<engine::Platform>().orientation(), engine::Orientation::Portrait);
}

TEST(TabletScreen, ATabletMayRotateInEveryScene) {
    // The process id in the name keeps test processes running side by side out of each other's
    // saves.
    const auto dir =
        std::filesystem::temp_directory_path() / ("quillory-tablet-" + std::to_string(::getpid()));
    quillory::LaunchOptions options;
    options.saveDir = dir;
    options.seed = 1;
    options.width = 1600;
    options.height = 2560;
    options.dpi = 240.0f;  // a 12.6-inch diagonal
    {
        // The inner block ends the session before the directory is removed, so nothing still uses
        // the save files at that point.
        auto session = quillory::StartHeadless(options, "2027-03-01T09:00:00");
        session->Frames(2);
        auto& app = session->app();
        EXPECT_TRUE(app.FindObjectOfType<PersistentUIC>()->isTablet());
        EXPECT_EQ(app.Service<engine::Platform>().orientation(), engine::Orientation::AutoRotation);
        app.LoadScene("Heart Minigame");
        session->Frames(2);
        EXPECT_EQ(app.Service<engine::Platform>().orientation(), engine::Orientation::AutoRotation);
    }
    std::filesystem::remove_all(dir);
}
