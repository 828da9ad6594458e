#pragma once

#include "engine/core/component.h"

namespace quillory {

// What the Thing and the evolve button ask of the main screen around them. The main screen's
// controller is one; the Thing's code knows it only through this.
class MainScreen : public engine::Component {
public:
    // The banner of a completed Thing, and its going away.
    virtual void PlayComplete() = 0;
    virtual void HideComplete() = 0;
    // Whether the evolve button takes presses.
    virtual void ButtonInteractable(bool interactable) = 0;
    // Whether the countdown to the next day shows.
    virtual void CountdownActive(bool active) = 0;
    // The evolve button's pulse, when there are dots to spend.
    virtual void ButtonAnimation() = 0;
    // Offers the wait entry again, as at the start of a run.
    virtual void ShowWaitEntry() = 0;
    // The menu's kind icons: a silhouette until a Thing of the kind was completed.
    virtual void UpdateSilhouettes() = 0;
};

}  // namespace quillory
