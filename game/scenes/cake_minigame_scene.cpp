#include "game/scenes/minigame_scenes.h"
#include "game/scenes/minigame_shell.h"

namespace quillory {

// Only the shell so far: the camera, the canvas and the way back.
void BuildCakeMinigame(engine::Scene& scene) {
    minigame::BuildShell(scene);
}

}  // namespace quillory
