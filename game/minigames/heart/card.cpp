#include "game/minigames/heart/card.h"

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "game/minigames/heart/heart_minigame.h"

namespace quillory {

namespace {

constexpr engine::Color kFoundTint{0.86f, 0.84f, 0.86f, 1.0f};

}  // namespace

void Card::Start() {
    anim = gameObject().GetComponent<engine::Animator>();
    gameObject().GetChild(0)->GetComponent<engine::Image>()->sprite = heart;
    gameCtrl = app().FindObjectOfType<HeartMinigame>();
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
    gameCtrl->CardFlipped();
}

void Card::Found() {
    if (auto* mark = foundMark.TryGet()) mark->SetActive(true);
    // The card itself steps back a little; its face stays bright.
    if (auto* face = gameObject().GetComponent<engine::Image>()) face->color = kFoundTint;
}

}  // namespace quillory
