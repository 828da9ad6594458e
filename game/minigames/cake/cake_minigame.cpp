#include "game/minigames/cake/cake_minigame.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/accessible.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/scene_names.h"
#include "game/mainscreen/alpha_button.h"
#include "game/minigames/cake/field_glide.h"
#include "game/minigames/ending.h"
#include "game/minigames/reader_words.h"

namespace quillory {

std::string CakeMinigame::CountdownText(float seconds) {
    // A last fraction below zero still reads 0, never "-0"; halves round up.
    return std::to_string(std::lround(std::max(seconds, 0.0f)));
}

void CakeMinigame::Start() {
    engine::App& game = app();
    const int cake = game.random().Range(0, amountOfObjects);
    for (int i = 0; i < amountOfObjects; ++i) {
        engine::GameObject& item = game.Instantiate(itemTemplate, contentHolder.get(), "Item");
        item.transform().rotation = static_cast<float>(game.random().Range(0, 360));
        item.GetComponent<engine::Animator>()->SetEnabled(false);
        // With keys the search starts at the top left of the field.
        if (auto* stop = item.GetComponent<engine::KeyboardStop>(); stop && i == 0)
            stop->startsHere = true;
        // The screen reader names every item by its place alone, the cake read as the same
        // kind of item as the rest: a name or a button would give it away.
        item.AddComponent<engine::Accessible>()
            .SetRole(engine::ReaderRole::Item)
            .SetLabel(Filled(Filled(itemWord, std::to_string(i / columns + 1)),
                             std::to_string(i % columns + 1), "{1}"));
        auto* image = item.GetComponent<engine::Image>();
        if (i != cake) {
            image->sprite = sprites[static_cast<std::size_t>(
                game.random().Range(0, static_cast<int>(sprites.size())))];
            continue;
        }
        winnerImage_ = &item;
        item.SetName("Cake");
        image->sprite = cakeSprite;
        image->raycastTarget = true;
        auto& button = item.AddComponent<engine::Button>();
        item.AddComponent<AlphaButton>().AlphaThreshold = 0.1f;
        button.onClick.AddListener([this] { Win(); });
        button.SetTransition(engine::Transition::None);
    }
}

void CakeMinigame::Update() {
    if (gameOver_) return;
    if (time > 0.0f) {
        time -= app().time().deltaTime;
        countdown->text = CountdownText(time);
        return;
    }
    StartRoutine(GameOver());
}

void CakeMinigame::Win() {
    auto* animator = winnerImage_->GetComponent<engine::Animator>();
    animator->SetEnabled(true);
    animator->Play("Cake");
    if (auto* view = glide.TryGet()) view->KeepInView(*winnerImage_, winScale);
    if (MinigameEnding* ending = EndingOf(app()); ending && !gameOver_)
        ending->Show("Found", true, 5.0f);
    StartRoutine(GameOver());
}

engine::Routine CakeMinigame::GameOver() {
    if (MinigameEnding* ending = EndingOf(app()); ending && !ending->shown()) {
        ending->Show("TimeUp", false, 5.0f);
        if (timeUpMark) app().Instantiate(timeUpMark, winnerImage_.get(), "Ring");
    }
    countdown->gameObject().GetComponent<engine::Animator>()->Play("GameOver");
    winnerImage_->SetSiblingIndex(amountOfObjects - 1);
    gameOver_ = true;
    if (auto* scroll = field.TryGet()) scroll->SetEnabled(false);
    // The cake's own button: no second win can start during the end, and the exit button
    // still leaves.
    winnerImage_->GetComponent<engine::Button>()->SetEnabled(false);
    co_await engine::Seconds{5.0f};
    app().LoadScene(scenes::kStandard);
}

}  // namespace quillory
