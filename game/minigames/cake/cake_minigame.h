#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace quillory {

// The cake's minigame: a scrolling field of many pictures at random angles, exactly one of
// them the cake, the only one that answers a tap. Finding it in time plays its win; running
// out of time brings it to the front so the player sees where it was. Five seconds later the
// main screen comes back.
class FieldGlide;

class CakeMinigame : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::Sprite> sprites;  // decoys; at least one
    engine::Sprite cakeSprite;
    engine::Ref<engine::Text> countdown;  // its object carries the state "GameOver"
    // One item of the field: an image and an animator with the state "Cake". (Called
    // gameObject where the field is described; that name is every component's own object.)
    engine::ObjectBuilder itemTemplate;
    engine::Ref<engine::GameObject> contentHolder;  // the scroll view's content; only items
    engine::Ref<engine::ScrollRect> field;          // the scroll view, stopped at the end
    int amountOfObjects = 1;                        // the cake included
    float time = 0.0f;                              // seconds left
    engine::ObjectBuilder timeUpMark;  // put on the cake when time ran out: its ring; may be empty
    engine::Ref<FieldGlide> glide;     // keeps the found cake, grown, in sight; may be empty
    float winScale = 1.0f;             // the most the "Cake" state grows the cake
    // What the screen reader calls an item, in its language: "{0}" is its row in the field,
    // "{1}" its column, counted in rows of `columns`.
    std::string itemWord;
    int columns = 1;

    // Bound by code to the cake's button.
    void Win();

    engine::GameObject* winnerImage() const { return winnerImage_.TryGet(); }
    bool gameOver() const { return gameOver_; }

    // The countdown's text: whole seconds, the nearest.
    static std::string CountdownText(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine GameOver();

    engine::Ref<engine::GameObject> winnerImage_;
    bool gameOver_ = false;
};

}  // namespace quillory
