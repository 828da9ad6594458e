// The driver's script parser and its commands: any script runs to its end or stops at a
// named line, on a small app of its own. Game time is bounded per input so that "frames
// 2000000000" is a slow line, not a hang; the UI commands (which draw and write files) are
// left out.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/testing/headless_session.h"
#include "engine/testing/script.h"

namespace {

constexpr int kFramesPerInput = 600;

std::unique_ptr<engine::App> SmallApp(engine::headless::AppSeed seed) {
    engine::App::Config config;
    config.clock = std::move(seed.clock);
    config.events = std::move(seed.events);
    auto app = std::make_unique<engine::App>(std::move(config));
    app->log().SetEcho(false);
    app->RegisterScene("Main", [](engine::Scene& scene) { scene.CreateRoot("Root"); });
    app->LoadSceneNow("Main");
    return app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    // Every line cuts into words or says why not.
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        try {
            engine::headless::SplitWords(line);
        } catch (const engine::headless::ScriptError&) {
        }
    }

    engine::headless::HeadlessSession session(SmallApp,
                                              *engine::ParseDateTime("2027-03-01T09:00:00"));
    int frames = 0;
    session.SetBeforeFrame([&frames](engine::App&) {
        if (++frames > kFramesPerInput)
            throw engine::headless::ScriptError("the fuzz input's game time is used up");
    });
    std::ostringstream out, err;
    engine::headless::ScriptRunner runner(session, out, err);
    std::istringstream in(script);
    const int status = runner.Run(in, "fuzz.qs");
    if (status != 0 && err.str().find("fuzz.qs:") != 0) std::abort();  // failures name the line
    return 0;
}
