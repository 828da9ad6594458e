#pragma once

#include <string>

#include "engine/core/app.h"
#include "engine/platform/screen_reader.h"

namespace quillory {

// A line of the language files with its "{0}" (or another mark) filled in.
inline std::string Filled(std::string line, const std::string& value,
                          const std::string& mark = "{0}") {
    if (const auto at = line.find(mark); at != std::string::npos)
        line.replace(at, mark.size(), value);
    return line;
}

// Reads a line out to the screen reader, politely, after what it is reading now.
inline void SayAloud(engine::App& app, const std::string& line) {
    if (!line.empty()) app.Service<engine::ScreenReader>().Announce(line);
}

}  // namespace quillory
