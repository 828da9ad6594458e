#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace quillory {

// The balls left as the label shows them: "x" and the number, no space between.
std::string BallsText(int balls);

// The kimon's game: the kimon wanders on its own, and every tap drops one of a few balls where
// the finger is. Each ball that hits the kimon scores; when the last one is thrown, the round
// ends five seconds later.
class KimonMinigame : public engine::Component {
public:
    engine::Ref<engine::GameObject> kimon;  // set in the scene; "Standard", "Kimon0", "Kimon1"
    engine::ObjectBuilder ballPrefab;       // set in the scene
    int balls = 0;                          // set in the scene, then counted down
    engine::Ref<engine::Text> scoreText;    // set in the scene; animator with "Kimon GameOver"
    engine::Ref<engine::Text> ballsText;    // set in the scene
    // What the screen reader calls the score and the balls left, in its language; set in the
    // scene. Both lines are read with their number, told again whenever it changes.
    std::string hitsWord, ballsWord;
    bool canThrow = false;
    int score = 0;

    void Start() override;
    void Update() override;

    // Drops a ball at a point of the world, while balls are left: a tap's point, or the drop
    // point the keyboard moves.
    void Throw(engine::Vec2 worldPoint);
    void IncreaseScore();
    void Read();
    engine::Routine AnimateKimon();
    engine::Routine DestroyBall(engine::Ref<engine::GameObject> ball);
    engine::Routine GameOver();
};

}  // namespace quillory
