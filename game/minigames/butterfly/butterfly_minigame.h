#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace engine {
class GameObject;
}

namespace quillory {

// The butterfly's game: flowers drift in from the right, one every waitTime seconds, each bad
// or good by a coin toss. Catching a good one scores; a bad one, the ground or a good one let
// past ends the game.
class ButterflyMinigame : public engine::Component {
public:
    engine::ObjectBuilder rottenFlower;           // set in the scene: tag "Bad Flower"
    engine::ObjectBuilder goodFlower;             // set in the scene: tag "Good Flower"
    engine::Ref<engine::GameObject> counterText;  // set in the scene; animator with "GameOver"
    float waitTime = 1.0f;                        // set in the scene
    std::string scoreWord;  // what the screen reader calls the score, in its language
    bool gameOver = false;
    bool canSpawn = false;
    int score = 0;

    void Start() override;
    void Update() override;

    void IncreaseScore();
    void Read();
    engine::Routine GameOverRoutine();
    // Starts the ending on this controller.
    // `why` names the caption that says how the round ended ("BadFlower", "Ground",
    // "Missed"); the first reason stands.
    void GameOver(const std::string& why = "");
    engine::Routine WaitTime();
};

}  // namespace quillory
