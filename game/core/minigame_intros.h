#pragma once

#include "game/core/thing_kinds.h"

namespace engine {
class Store;
}

namespace quillory {

// Whether the card that tells the goal of this kind's minigame was seen, and marking it so.
bool MinigameIntroSeen(const engine::Store& store, const ThingKind& kind);
void MarkMinigameIntroSeen(engine::Store& store, const ThingKind& kind);

}  // namespace quillory
