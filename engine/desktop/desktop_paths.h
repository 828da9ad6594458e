#pragma once

#include <filesystem>

namespace engine {

// The desktop's folder for this game's saved data (created if missing), or an empty path when
// it has none, which puts the save file in the working folder.
std::filesystem::path DefaultSaveDir();

}  // namespace engine
