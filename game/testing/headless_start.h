#pragma once

#include <memory>
#include <string>

#include "engine/testing/headless_session.h"
#include "engine/testing/script.h"
#include "game/launch.h"

namespace quillory {

// Tells the script driver which saved keys the game reads as floats.
void DeclareSavedKeys(engine::headless::ScriptRunner& runner);
// The game's own script commands: "picture-card WHICH PATH" writes the picture card of a
// finished Thing (a place on the shelf, 0 the newest, or "finished") as a PNG.
void RegisterGameCommands(engine::headless::ScriptRunner& runner);

// The game headless, as tests and benchmarks run it: on an emptied save folder, the device
// clock starting at `now` (YYYY-MM-DDTHH:MM:SS).
std::unique_ptr<engine::headless::HeadlessSession> StartHeadless(LaunchOptions options,
                                                                 const std::string& now);

}  // namespace quillory
