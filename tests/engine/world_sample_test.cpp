#include <gtest/gtest.h>

#include <string>

#include "engine/core/app.h"
#include "engine/core/renderer.h"
#include "engine/physics/rigidbody2d.h"
#include "game/scenes/scenes.h"
#include "tests/engine/desktop_app.h"
#include "tests/engine/world_recording_renderer.h"

namespace {

int Sparkles(const engine::App& app) {
    int count = 0;
    app.ForEachObject([&](engine::GameObject& o) { count += o.name() == "Sparkles"; }, true);
    return count;
}

}  // namespace

TEST(WorldSample, TheBallLandsOnTheBoxThrowingSparklesThatClearAway) {
    engine::App app{engine::DesktopTestConfig(1)};
    quillory::RegisterScenes(app);
    app.LoadSceneNow("world-sample");
    engine::GameObject* ball = app.Find("Ball");
    ASSERT_NE(ball, nullptr);

    int mostSparkles = 0;
    for (int i = 0; i < 60; ++i) {
        app.Frame(1.0f / 60.0f);
        mostSparkles = std::max(mostSparkles, Sparkles(app));
    }
    EXPECT_GE(mostSparkles, 1);

    testing_world::RecordingRenderer renderer;
    app.Service<engine::RenderPasses>().Draw(renderer);
    std::string drawn;
    for (const auto& call : renderer.calls) drawn += call.what + " ";
    // Cleared; heart and box in tree order; then the two sparkles and the ball; the burst on top.
    EXPECT_EQ(drawn.rfind("clear sprite fill sprite mirrored sprite ", 0), 0u) << drawn;

    for (int i = 0; i < 180; ++i) app.Frame(1.0f / 60.0f);
    EXPECT_EQ(Sparkles(app), 0);
    EXPECT_NEAR(ball->transform().position.y, -3.0f + 0.3f + 0.5f, 0.03f);
    EXPECT_NEAR(ball->GetComponent<engine::Rigidbody2D>()->velocity().Length(), 0.0f, 0.05f);
}
