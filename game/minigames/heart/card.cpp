#include "game/minigames/heart/card.h"

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "game/minigames/heart/heart_minigame.h"

namespace quillory {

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

}  // namespace quillory
