#pragma once

#include <string>

#include "engine/core/app.h"
#include "engine/platform/screen_reader.h"

namespace quillory {

// A line of the language files with its "{0}" filled in.
inline std::string Filled(std::string line, const std::string& value) {
    if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, value);
    return line;
}

// Reads a line out to the screen reader, politely, after what it is reading now.
inline void SayAloud(engine::App& app, const std::string& line) {
    if (!line.empty()) app.Service<engine::ScreenReader>().Announce(line);
}

}  // namespace quillory
