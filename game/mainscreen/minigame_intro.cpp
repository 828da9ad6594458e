/*
 * Open keeps the kind's name and shows the one part that bears it; Play looks that name up again,
 * marks the card as seen before loading the minigame's scene, and Close hides the card without
 * marking it.
 */
#include "game/mainscreen/minigame_intro.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "game/core/minigame_intros.h"
#include "game/core/saved_keys.h"
#include "game/core/thing_kinds.h"

namespace quillory {

void MinigameIntro::Open(const ThingKind& kind) {
    kind_ = std::string(kind.name);
    for (auto& [name, part] : parts)
        if (engine::GameObject* object = part.TryGet()) object->SetActive(name == kind_);
    gameObject().SetActive(true);
}

void MinigameIntro::Play() {
    const ThingKind* kind = FindThingKind(kind_);
    if (!kind) return;
    MarkMinigameIntroSeen(app().store(), *kind);
    app().LoadScene(kind->minigame);
}

void MinigameIntro::Close() {
    gameObject().SetActive(false);
}

}  // namespace quillory
