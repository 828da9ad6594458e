#pragma once

#include <string>
#include <vector>

#include "engine/core/app.h"

namespace quillory {

// Every scene of the game, registered by name.
void RegisterScenes(engine::App& app);
// Their names, as --scene takes them.
std::vector<std::string> SceneNames();

}  // namespace quillory
