/*
 * Keeps the intro cards already seen as bits of one saved integer, one bit per kind.
 */
#include "game/core/minigame_intros.h"

#include "engine/store/store.h"
#include "game/core/saved_keys.h"

namespace quillory {

namespace {

// The index comes from the address, so `kind` must be the element of kThingKinds itself, not a
// copy. Index 3 gives 8; reordering the table would change what saved bits mean.
std::int32_t BitOf(const ThingKind& kind) {
    return std::int32_t{1} << (&kind - kThingKinds.data());
}

}  // namespace

bool MinigameIntroSeen(const engine::Store& store, const ThingKind& kind) {
    return (store.GetInt(keys::kMinigameIntrosSeen) & BitOf(kind)) != 0;
}

void MarkMinigameIntroSeen(engine::Store& store, const ThingKind& kind) {
    store.SetInt(keys::kMinigameIntrosSeen, store.GetInt(keys::kMinigameIntrosSeen) | BitOf(kind));
}

}  // namespace quillory
