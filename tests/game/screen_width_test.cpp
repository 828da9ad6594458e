#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/testing/headless_session.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/headless_start.h"
#include "game/mainscreen/ui_controller.h"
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
};

TEST_P(ScreenWidth, ClosedScreensStayBesideTheCanvasAndOpenOnesCoverIt) {
    ASSERT_NE(app().Find("Canvas"), nullptr);
    const float width = CanvasWidth();
    for (const char* name : {"HelpScreen", "AchievementsScreen", "ShelfScreen", "SettingsScreen"})
        EXPECT_GE(Bounds(name).x, width) << name << " shows beside a canvas " << width << " wide";

    uic().HelpScreenActive(true);
    session->Frames(40);
    EXPECT_NEAR(Bounds("HelpScreen").x, 0.0f, 0.5f);
    EXPECT_NEAR(Bounds("HelpScreen").w, width, 0.5f);

    uic().HelpScreenActive(false);
    session->Frames(40);
    EXPECT_GE(Bounds("HelpScreen").x, width);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenWidth,
                         ::testing::Values(ScreenSetting{540, 960, "English"},
                                           ScreenSetting{600, 800, "English"},
                                           ScreenSetting{1280, 720, "English"}),
                         ScreenTestName);

}  // namespace
