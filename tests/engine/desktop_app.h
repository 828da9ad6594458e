#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/app.h"
#include "engine/desktop/desktop_services.h"

namespace engine {

// An app's settings for a test that draws, measures text or plays sound as the desktop game
// does; seeded when a seed is given.
inline App::Config DesktopTestConfig(std::optional<std::uint32_t> seed = std::nullopt) {
    App::Config config;
    config.platform = UseDesktopServices;
    if (seed) {
        config.seed = *seed;
        config.seeded = true;
    }
    return config;
}

}  // namespace engine
