#include "game/mainscreen/minigame_intro.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/minigame_intros.h"
#include "game/core/palette.h"
#include "game/core/saved_keys.h"
#include "game/core/thing_kinds.h"

namespace quillory {

namespace {

// The dark overlays' card: a step lighter than the dark sheet and the black menu it may cover.
constexpr engine::Color kDarkCard = palette::dark::kOverlayCard;

}  // namespace

void MinigameIntro::Open(const ThingKind& kind) {
    kind_ = std::string(kind.name);
    if (engine::GameObject* holder = card.TryGet())
        for (const auto& child : holder->children())
            if (child->name().rfind("Intro", 0) == 0)
                child->SetActive(child->name() == "Intro" + std::string(kind.name));
    gameObject().SetActive(true);
    Paint();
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

void MinigameIntro::Paint() {
    // The card follows the theme in front when it opens: white with plum words, or a card a
    // step darker than the dark sheet with white ones. Its coral button keeps its colours.
    const bool dark = app().store().GetInt(keys::kDarkmode) == 1;
    if (auto* face = cardFace.TryGet()) face->color = dark ? kDarkCard : palette::kWhite;
    if (engine::GameObject* holder = card.TryGet())
        for (auto* label : holder->GetComponentsInChildren<engine::Text>(true)) {
            if (label->gameObject().parent() &&
                label->gameObject().parent()->CompareTag("PersistentButton"))
                continue;
            label->color = dark ? palette::dark::kText : palette::kText;
        }
}

}  // namespace quillory
