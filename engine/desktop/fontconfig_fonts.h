#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/assets.h"

namespace engine {

// The fonts of a Linux desktop: the Debian path of a known family first, then fontconfig.
class FontconfigFonts : public DeviceFonts {
public:
    std::optional<std::filesystem::path> Find(const std::string& family,
                                              const std::string& style) override;
};

}  // namespace engine
