#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/sprite.h"

namespace engine {
class GameObject;
}

namespace quillory {

// The egg's minigame: every tap shows the next picture of the egg's series with a small pulse
// while a stopwatch runs from the scene's start; the tap after the last picture stops it, and
// three seconds later the main screen comes back.
class EggMinigame : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> egg;     // its image shows the current picture
    engine::Ref<engine::GameObject> timer;   // the stopwatch's label, with the state "GameOver"
    std::vector<engine::Sprite> eggSprites;  // the whole egg first; at least one
    // The button the screen reader reads as the egg with its taps left; may be empty. Its
    // words, in the reader's language: "{0}" is the taps left, `oneTapLeft` the last one.
    engine::Ref<engine::GameObject> readAs;
    std::string tapsLeft, oneTapLeft;

    // Bound in the scene to the button the player taps; each call is one tap.
    void IncreaseEgg();
    void GameOver();

    int stage() const { return stage_; }
    float time() const { return time_; }
    bool gameOver() const { return gameOver_; }

    // The stopwatch's text: 12.5 seconds read "12.50s".
    static std::string StopwatchText(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    void Read();
    engine::Routine Effect();
    engine::Routine GoBack();

    int stage_ = 0;
    float time_ = 0.0f;
    bool gameOver_ = false;
};

}  // namespace quillory
