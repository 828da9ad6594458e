#pragma once

#include <string>

#include "engine/testing/script.h"

namespace engine::headless {

// The script commands that act through the UI as a player would: taps and touches through
// the real hit test, typing and keys, screenshots, and the UI expectations.
void RegisterUiCommands(ScriptRunner& runner, int width, int height);

// Writes what a command made (a picture) to the path a script named, as a screenshot is
// written: a regular file or a device, never a pipe, no partial file left. A write that fails
// stops the run with a ScriptError.
void WriteCommandOutput(const std::string& path, const std::string& bytes);

}  // namespace engine::headless
