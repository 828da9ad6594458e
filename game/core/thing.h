#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sprite.h"
#include "game/core/run.h"
#include "game/core/thing_kinds.h"

namespace quillory {

class Achievements;
class ButtonScript;
class MainScreen;
class ThingContainer;

// The picture in the middle of the main screen that grows one stage per evolve press that
// keeps pace with the wait. Its fields mirror the saved run.
class Thing : public engine::Component {
public:
    std::vector<engine::Sprite> sprites;  // the stage images in use; set in the scene
    std::int32_t days = 0;
    std::int32_t timesButtonPressed = 0;
    std::int32_t thingComplete = 0;
    float n = 1.0f;  // the stage shown, from 1
    engine::Ref<MainScreen> uic;
    engine::Ref<ThingContainer> thingCtn;  // the sets of every kind; set in the scene
    const engine::Vec2 defaultThingSize = kDefaultThingSize;

    void Start() override;
    void Update() override;

    void Upgrade();
    void Downgrade();
    void Reset();
    // Keeps the Thing just finished on the shelf.
    void PutOnShelf();
    void AdjustThingSize();
    void SwapDarkHeartSprites();

    // Brings a saved stage that lies outside the sprite set (or is no number) back into it,
    // with a warning; called at start-up once the set is known.
    void KeepStageInSet();
    // Shows one image of the set (a position outside it shows the nearest end).
    void ShowStage(int index);
    const engine::Sprite& shownSprite() const;

private:
    // Wired at start-up: told of a completion, and of a reset.
    engine::Ref<Achievements> achievements_;
    engine::Ref<ButtonScript> buttonScript_;
    // The image of a stage position, the nearest end for one outside the set (not empty).
    const engine::Sprite& StageImage(int index) const;
};

}  // namespace quillory
