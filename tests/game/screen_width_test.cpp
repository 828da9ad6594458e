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

// The full screens wait beside the canvas while closed and cover it when open, on a phone
// and on canvases wider than a phone's (a tablet's 3:4, a landscape window), where the canvas
// keeps its height and grows in width.

namespace {

struct Size {
    int width, height;
};

class ScreenWidth : public ::testing::TestWithParam<Size> {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("quillory-screen-width-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(GetParam().width));
    std::unique_ptr<engine::headless::HeadlessSession> session;

    void SetUp() override {
        quillory::LaunchOptions options;
        options.saveDir = dir;
        options.seed = 1;
        options.width = GetParam().width;
        options.height = GetParam().height;
        session = quillory::StartHeadless(options, "2027-03-01T09:00:00");
        session->Frames(2);
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(dir);
    }
    engine::App& app() { return session->app(); }
    quillory::UIController& uic() { return *app().FindObjectOfType<quillory::UIController>(); }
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
                         ::testing::Values(Size{540, 960}, Size{600, 800}, Size{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
