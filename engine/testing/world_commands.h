#pragma once

#include "engine/testing/script.h"

namespace engine::headless {

// The script commands for scenes drawn in the world: taps on objects through the main camera
// and expectations about what a sprite shows.
//   tap-world OBJ [DX DY]           a mouse press and release on the object's world position,
//                                   moved by DX, DY world units, seen through the main camera
//   touch-world OBJ [DX DY]         the same as a finger
//   expect sprite OBJ = "PATH"      the picture shown by OBJ's image or sprite renderer
//   expect state OBJ = NAME         the current state of OBJ's animator
//   expect exists OBJ = true|false  whether an active object of that name is in the scenes
//   dump world                      JSON: every active world sprite and camera, with its place
void RegisterWorldCommands(ScriptRunner& runner);

}  // namespace engine::headless
