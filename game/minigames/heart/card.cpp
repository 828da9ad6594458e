#include "game/minigames/heart/card.h"

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/ui/accessible.h"
#include "engine/ui/image.h"
#include "game/core/palette.h"
#include "game/minigames/heart/heart_minigame.h"
#include "game/minigames/reader_words.h"

namespace quillory {

namespace {

constexpr engine::Color kFoundTint = palette::kFoundCard;

}  // namespace

void Card::Start() {
    anim = gameObject().GetComponent<engine::Animator>();
    gameObject().GetChild(0)->GetComponent<engine::Image>()->sprite = heart;
    gameCtrl = app().FindObjectOfType<HeartMinigame>();
    Read();
}

void Card::Read() {
    auto* said = gameObject().GetComponent<engine::Accessible>();
    const HeartMinigame* game = gameCtrl.TryGet();
    if (!said || !game) return;
    const auto& words = game->words;
    said->SetLabel(Filled(words.card, std::to_string(number)));
    said->SetValue(found_    ? Filled(words.found, faceName)
                   : flipped ? Filled(words.showing, faceName)
                             : words.faceDown);
}

void Card::ButtonClicked() {
    if (gameCtrl->canTurn) Flip();
}

void Card::Flip() {
    if (flipped) {
        anim->Play("Hide");
        flipped = false;
    } else {
        anim->Play("Reveal");
        flipped = true;
    }
    Read();
    gameCtrl->CardFlipped();
}

void Card::Found() {
    found_ = true;
    Read();
    if (auto* mark = foundMark.TryGet()) mark->SetActive(true);
    // The card itself steps back a little; its face stays bright.
    if (auto* face = gameObject().GetComponent<engine::Image>()) face->color = kFoundTint;
}

}  // namespace quillory
