#include "game/minigames/butterfly/butterfly_minigame.h"

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/core/registry.h"
#include "engine/ui/accessible.h"
#include "engine/ui/text.h"
#include "game/core/scene_names.h"
#include "game/minigames/butterfly/flower.h"
#include "game/minigames/ending.h"

namespace quillory {

void ButterflyMinigame::Start() {
    gameOver = false;
    canSpawn = true;
    score = 0;
    Read();
}

void ButterflyMinigame::Read() {
    auto* said = counterText->GetComponent<engine::Accessible>();
    if (!said || scoreWord.empty()) return;
    said->SetLabel(scoreWord);
    said->SetValue(std::to_string(score));
}

void ButterflyMinigame::Update() {
    if (!canSpawn || gameOver) return;
    const bool bad = app().random().Value() < 0.5f;
    app().Instantiate(bad ? rottenFlower : goodFlower, nullptr, bad ? "Bad Flower" : "Good Flower");
    StartRoutine(WaitTime());
}

engine::Routine ButterflyMinigame::WaitTime() {
    canSpawn = false;
    co_await engine::Seconds{waitTime};
    canSpawn = true;
}

void ButterflyMinigame::IncreaseScore() {
    ++score;
    counterText->GetComponent<engine::Text>()->text = std::to_string(score);
    Read();
}

void ButterflyMinigame::GameOver(const std::string& why) {
    if (MinigameEnding* ending = EndingOf(app()); ending && !ending->shown() && !why.empty())
        ending->Show(why, false, 3.0f);
    StartRoutine(GameOverRoutine());
}

engine::Routine ButterflyMinigame::GameOverRoutine() {
    counterText->GetComponent<engine::Animator>()->Play("GameOver");
    gameOver = true;
    // A copy, should a destroy ever take a flower off the list at once.
    const std::vector<Flower*> flowers = app().Service<engine::Registry<Flower>>().items();
    for (Flower* flower : flowers) app().Destroy(&flower->gameObject());
    co_await engine::Seconds{3.0f};
    app().LoadScene(scenes::kStandard);
}

}  // namespace quillory
