#include "engine/core/app.h"
#include "game/core/minigame_intros.h"
#include "game/core/saved_keys.h"
#include "game/core/thing_kinds.h"
#include "game/mainscreen/minigame_intro.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

// Bound to the menu's "Play" card. A kind without a minigame leaves the main screen as it is;
// the first play of a kind shows the card with its goal first, which starts the game.
void UIController::PlayMinigame() {
    const std::string kind = app().store().GetString(keys::kCurrentThing);
    const ThingKind* found = FindThingKind(kind);
    if (!found || !found->minigame) return;
    if (!MinigameIntroSeen(app().store(), *found))
        if (auto* intro = minigameIntro_.TryGet()) {
            intro->Open(*found);
            return;
        }
    app().LoadScene(found->minigame);
}

}  // namespace quillory
