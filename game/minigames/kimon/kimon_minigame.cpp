#include "game/minigames/kimon/kimon_minigame.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/ui/accessible.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "game/core/scene_names.h"
#include "game/minigames/ending.h"
#include "game/minigames/pointer.h"

namespace quillory {

namespace {

constexpr float kEnding = 5.0f;  // seconds from the last throw to the main screen

}  // namespace

std::string BallsText(int balls) {
    // Appended rather than "x" + number, which g++ 12 warns about wrongly when optimising.
    std::string text = "x";
    text += std::to_string(balls);
    return text;
}

void KimonMinigame::Start() {
    StartRoutine(AnimateKimon());
    canThrow = true;
    score = 0;
    ballsText->text = BallsText(balls);
    Read();
}

void KimonMinigame::Update() {
    if (const auto pointer = PrimaryPointerDown(app().Service<engine::Input>()))
        Throw(engine::Camera::Main(app())->ScreenToWorldPoint(*pointer));
}

void KimonMinigame::Throw(engine::Vec2 worldPoint) {
    if (!canThrow || balls <= 0) return;
    engine::GameObject& ball = app().Instantiate(ballPrefab, nullptr, "Ball");
    ball.transform().position = worldPoint;
    --balls;
    StartRoutine(DestroyBall(&ball));
    ballsText->text = BallsText(balls);
    Read();
    if (balls == 0) StartRoutine(GameOver());
}

void KimonMinigame::Read() {
    const auto line = [](engine::Text* text, const std::string& word, int number) {
        auto* said = text ? text->gameObject().GetComponent<engine::Accessible>() : nullptr;
        if (!said || word.empty()) return;
        said->SetLabel(word);
        said->SetValue(std::to_string(number));
    };
    line(scoreText.TryGet(), hitsWord, score);
    line(ballsText.TryGet(), ballsWord, balls);
}

void KimonMinigame::IncreaseScore() {
    ++score;
    scoreText->text = std::to_string(score);
    Read();
    // A ball still in flight when the last was thrown can turn the ending's words.
    if (MinigameEnding* ending = EndingOf(app()); ending && ending->shown() && !ending->won())
        ending->Show("Won", true, kEnding);
}

engine::Routine KimonMinigame::AnimateKimon() {
    engine::Ref<engine::Animator> animator = kimon->GetComponent<engine::Animator>();
    // One routine that goes round, rather than each pass starting the next: the same moves.
    for (;;) {
        // A named wait: g++ 12 frees the captures of a temporary awaiter twice.
        engine::Until standing{[animator] { return animator->CurrentStateName() == "Standard"; }};
        co_await standing;
        co_await engine::Seconds{1.5f};
        animator->Play(app().random().Value() < 0.6f ? "Kimon0" : "Kimon1");
    }
}

engine::Routine KimonMinigame::DestroyBall(engine::Ref<engine::GameObject> ball) {
    co_await engine::Seconds{3.0f};
    app().Destroy(ball.TryGet());
}

engine::Routine KimonMinigame::GameOver() {
    if (MinigameEnding* ending = EndingOf(app()))
        ending->Show(score > 0 ? "Won" : "NoHits", score > 0, kEnding);
    scoreText->gameObject().GetComponent<engine::Animator>()->Play("Kimon GameOver");
    co_await engine::Seconds{kEnding};
    app().LoadScene(scenes::kStandard);
}

}  // namespace quillory
