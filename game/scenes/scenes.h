#pragma once

#include <string>
#include <vector>

#include "engine/core/app.h"

namespace quillory {

// Every scene of the game, registered by name.
void RegisterScenes(engine::App& app);
// Their names, as --scene takes them.
std::vector<std::string> SceneNames();

// The picture card of a finished Thing as PNG bytes, in the language of the main screen and
// the theme saved now: `which` is a place on the shelf ("0" the newest) or "finished", the
// Thing the main screen shows complete. False with the reason in `error`.
bool FinishedThingPicture(engine::App& app, const std::string& which, std::string& png,
                          std::string& error);

}  // namespace quillory
