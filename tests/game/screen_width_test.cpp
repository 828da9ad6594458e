#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/app.h"
#include "engine/core/frame_view.h"
#include "engine/core/game_object.h"
#include "engine/testing/headless_session.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/layout_fit.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_text_fit.h"
#include "game/testing/headless_start.h"
#include "tests/game/game_fixture.h"

// The full screens wait beside the canvas while closed and cover it when open, on a phone
// and on canvases wider than a phone's (a tablet's 3:4, a landscape window), where the canvas
// keeps its height and grows in width.

namespace {

class ScreenWidth : public ScreenFixture {
protected:
    engine::Rect Bounds(const char* name) {
        return app().Find(name)->GetComponent<engine::RectTransform>()->CanvasRect();
    }
    float CanvasWidth() { return Bounds("Canvas").w; }
    const quillory::standard::SleepWhileAway& Rest(const char* screen) {
        return *app().Find(screen)->GetComponent<quillory::standard::SleepWhileAway>();
    }
};

TEST_P(ScreenWidth, ClosedScreensStayBesideTheCanvasAndOpenOnesCoverIt) {
    ASSERT_NE(app().Find("Canvas"), nullptr);
    const float width = CanvasWidth();
    for (const char* name : {"HelpScreen", "AchievementsScreen", "ShelfScreen", "SettingsScreen"})
        EXPECT_GE(Bounds(name).x, width) << name << " shows beside a canvas " << width << " wide";
    // From the first frame on: a start lays out nothing of a screen no one has opened.
    for (const char* name : {"HelpScreen", "AchievementsScreen", "SettingsScreen"}) {
        const auto fits = app().Find(name)->GetComponentsInChildren<quillory::LayoutFit>(true);
        EXPECT_FALSE(fits.empty()) << name;
        for (const auto* fit : fits) EXPECT_FALSE(fit->lateUpdating()) << name;
    }

    session->Frames(3);
    auto* scroll = app().Find("HelpScreen")->GetComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->lateUpdating()) << "a closed screen's scroll view rests";
    EXPECT_FALSE(Rest("HelpScreen").lateUpdating()) << "and so does what watches the screen";

    uic().HelpScreenActive(true);
    session->Frames(40);
    EXPECT_TRUE(scroll->lateUpdating());
    EXPECT_NEAR(Bounds("HelpScreen").x, 0.0f, 0.5f);
    EXPECT_NEAR(Bounds("HelpScreen").w, width, 0.5f);

    uic().HelpScreenActive(false);
    session->Frames(40);
    EXPECT_GE(Bounds("HelpScreen").x, width);
}

// A screen that takes another size while everything rests (a window resized, a phone turned):
// the closed screens wake and stay beside the new canvas, and rest again.
TEST_P(ScreenWidth, ClosedScreensFollowANewScreenSize) {
    session->Frames(10);
    const ScreenSetting setting = GetParam();
    for (const engine::Vec2 size : {engine::Vec2{setting.height * 2.0f, setting.height * 1.0f},
                                    engine::Vec2{setting.width * 1.0f, setting.height * 1.0f}}) {
        ASSERT_FALSE(Rest("HelpScreen").lateUpdating());
        app().Service<engine::FrameView>().SetOutputSize(size);
        session->Frames(5);
        const float width = CanvasWidth();
        for (const char* name :
             {"HelpScreen", "AchievementsScreen", "ShelfScreen", "SettingsScreen"}) {
            EXPECT_GE(Bounds(name).x, width) << name << " at " << size.x << " x " << size.y;
            EXPECT_LT(Bounds(name).x, width * 1.2f) << name << " waits just beside the canvas";
        }
    }
}

// Out of view the menu's label fits rest; a text changed meanwhile is fitted in the very
// frame the sheet starts to come in, before that frame is drawn.
TEST_P(ScreenWidth, TheClosedMenusLayoutRestsAndFitsAgainAsItComesIn) {
    session->Frames(10);
    engine::GameObject* sheet = app().Find("Sheet");
    ASSERT_NE(sheet, nullptr);
    const auto fits = sheet->GetComponentsInChildren<quillory::standard::ShrinkToFit>(true);
    ASSERT_FALSE(fits.empty());
    for (const auto* fit : fits) EXPECT_FALSE(fit->lateUpdating());

    auto* label = fits.front()->gameObject().GetComponent<engine::Text>();
    const int full = label->fontSize;
    label->text = "Schmetterlingsschmetterlingsschmetterling";
    session->Frames(3);
    EXPECT_EQ(label->fontSize, full) << "asleep while the menu is closed";

    const float closedY = sheet->transform().position.y;
    uic().TriggerPanel(true);
    session->Frame();
    EXPECT_NE(sheet->transform().position.y, closedY) << "the sheet has started to move";
    EXPECT_LT(label->fontSize, full) << "fitted in the first frame the sheet moved";
    for (const auto* fit : fits) EXPECT_TRUE(fit->lateUpdating());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenWidth,
                         ::testing::Values(ScreenSetting{540, 960, "English"},
                                           ScreenSetting{600, 800, "English"},
                                           ScreenSetting{1280, 720, "English"}),
                         ScreenTestName);

}  // namespace
