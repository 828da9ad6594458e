#include "game/minigames/egg/egg_minigame.h"

#include <array>
#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/accessible.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scene_names.h"
#include "game/minigames/ending.h"
#include "game/minigames/reader_words.h"

namespace quillory {

namespace {

// The pulse's steps, one a frame: up to five hundredths over the rest scale, then as far under.
constexpr std::array<float, 6> kPulse{0.0f, 0.01f, 0.02f, 0.03f, 0.04f, 0.05f};

void ShowPicture(engine::GameObject& egg, const engine::Sprite& picture) {
    egg.GetComponent<engine::Image>()->sprite = picture;
}

}  // namespace

std::string EggMinigame::StopwatchText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fs", static_cast<double>(seconds));
    return text;
}

void EggMinigame::Start() {
    ShowPicture(*egg, eggSprites.at(0));
    stage_ = 0;
    time_ = 0.0f;
    Read();
}

void EggMinigame::Read() {
    engine::GameObject* button = readAs.TryGet();
    auto* said = button ? button->GetComponent<engine::Accessible>() : nullptr;
    if (!said) return;
    // The tap after the last picture hatches it: one tap for each picture still to come.
    const int left = static_cast<int>(eggSprites.size()) - stage_;
    said->SetValue(gameOver_   ? std::string{}
                   : left == 1 ? oneTapLeft
                               : Filled(tapsLeft, std::to_string(left)));
}

void EggMinigame::Update() {
    if (gameOver_) return;
    time_ += app().time().deltaTime;
    timer->GetComponent<engine::Text>()->text = StopwatchText(time_);
}

void EggMinigame::IncreaseEgg() {
    if (!gameOver_) StartRoutine(Effect());
    if (stage_ + 1 >= static_cast<int>(eggSprites.size())) {
        GameOver();
        return;
    }
    ++stage_;
    ShowPicture(*egg, eggSprites[static_cast<std::size_t>(stage_)]);
    Read();
}

engine::Routine EggMinigame::Effect() {
    // The rest scale is the controller's object's, not the egg's own: overlapping pulses
    // would otherwise creep smaller with every tap.
    const engine::Vec2 base = transform().scale;
    for (float d : kPulse) {
        egg->transform().scale = {base.x + d, base.y + d};
        co_await engine::NextFrame{};
    }
    for (float d : kPulse) {
        egg->transform().scale = {base.x - d, base.y - d};
        co_await engine::NextFrame{};
    }
}

void EggMinigame::GameOver() {
    gameOver_ = true;
    Read();
    if (MinigameEnding* ending = EndingOf(app())) ending->Show("Hatched", true, 3.0f);
    timer->GetComponent<engine::Animator>()->Play("GameOver");
    StartRoutine(GoBack());
}

engine::Routine EggMinigame::GoBack() {
    co_await engine::Seconds{3.0f};
    app().LoadScene(scenes::kStandard);
}

}  // namespace quillory
