#include "engine/core/app.h"
#include "game/core/saved_keys.h"
#include "game/core/scene_names.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

// Bound to the menu's "Play" card. A kind without a minigame leaves the main screen as it is.
void UIController::PlayMinigame() {
    const std::string kind = app().store().GetString(keys::kCurrentThing);
    if (const char* scene = scenes::MinigameFor(kind)) app().LoadScene(scene);
}

}  // namespace quillory
