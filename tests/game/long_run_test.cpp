// The game left open on the main screen for a long while: what it holds stays the same.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/input.h"
#include "engine/sdl/headless_display.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/ui/text.h"
#include "game_fixture.h"

namespace {

std::string CountdownShown(engine::App& app) {
    return app.Find("Countdown")->GetComponent<engine::Text>()->text;
}

}  // namespace

// Mid-run, pressed today: the countdown ticks every second and every second it is drawn.
// Ten minutes of it hold no more texture memory than the first minute did.
TEST_F(GameFixture, TextureMemoryStaysFlatWhileTheCountdownTicks) {
    StartWithRun(9, 0, 2, 2.0f);
    // The quote screen covers everything until a tap sends it away.
    session->Frames(80);
    auto& input = app().Service<engine::Input>();
    input.OnMouseButton(0, true, {270, 480});
    session->Frame();
    input.OnMouseButton(0, false, {270, 480});
    session->Frames(60);
    ASSERT_FALSE(app().Find("Countdown") == nullptr);
    engine::HeadlessDisplay display(app(), 540, 960);
    constexpr int kFramesPerSecond = 60;
    auto seconds = [&](int count) {
        for (int s = 0; s < count; ++s) {
            session->Frames(kFramesPerSecond);
            display.Draw();
        }
    };
    seconds(60);
    const std::string afterOneMinute = CountdownShown(app());
    const std::size_t bytesAtOneMinute = display.sdlRenderer().textureBytes();
    const std::size_t textsAtOneMinute = display.sdlRenderer().textTextureCount();
    seconds(9 * 60);
    EXPECT_NE(CountdownShown(app()), afterOneMinute);  // it did tick
    EXPECT_LE(display.sdlRenderer().textureBytes(), bytesAtOneMinute + bytesAtOneMinute / 20);
    EXPECT_LE(display.sdlRenderer().textTextureCount(), textsAtOneMinute + 1);
}
