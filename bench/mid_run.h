#pragma once

#include <filesystem>
#include <memory>

#include "bench/bare_main_screen.h"
#include "engine/platform/input.h"
#include "engine/testing/headless_session.h"
#include "game/testing/headless_start.h"

// The game headless at width x height, mid-run (SaveMidRun), past the quote screen: its first
// second, then a tap sends it away, and a second for its fade. Nothing else is in front of the main
// screen.
inline std::unique_ptr<engine::headless::HeadlessSession> MidRun(const std::filesystem::path& dir,
                                                                 int width, int height, int dots) {
    quillory::LaunchOptions options;
    options.saveDir = dir;
    options.seed = 1;
    options.width = width;
    options.height = height;
    auto session = quillory::StartHeadless(options, "2027-03-01T09:00:00");
    SaveMidRun(session->app().store(), dots, "2027-03-01");
    session->Restart();
    session->app().log().SetEcho(false);
    session->Frames(80);
    auto& input = session->app().Service<engine::Input>();
    const engine::Vec2 tap{static_cast<float>(width) / 2, static_cast<float>(height) * 0.8f};
    input.OnMouseButton(0, true, tap);
    session->Frame();
    input.OnMouseButton(0, false, tap);
    session->Frames(60);  // the quote screen's fade
    RequireBareMainScreen(session->app());
    return session;
}
