#include "game/minigames/heart/heart_minigame.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/ui/text.h"
#include "game/core/scene_names.h"
#include "game/minigames/buzz.h"
#include "game/minigames/ending.h"
#include "game/minigames/heart/card.h"
#include "game/minigames/reader_words.h"

namespace quillory {

namespace {

// The seconds left as the nearest whole number. The last frame can take the time just below
// zero, which shows as 0, not "-0".
std::string WholeSeconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(seconds));
    return std::string(text) == "-0" ? "0" : text;
}

}  // namespace

void HeartMinigame::Awake() {
    gameOver = false;
    canTurn = true;
    const int count = static_cast<int>(cardsToMatch.size());
    for (int i = 0; i < count; ++i) {
        const int j = app().random().Range(i, count);
        std::swap(cardsToMatch[static_cast<std::size_t>(i)],
                  cardsToMatch[static_cast<std::size_t>(j)]);
    }
    for (std::size_t i = 0; i < cardsToMatch.size(); ++i) {
        cardsToMatch[i]->heart = hearts.at(i);
        if (i < faceNames.size()) cardsToMatch[i]->faceName = faceNames[i];
    }
}

void HeartMinigame::Update() {
    if (gameOver) return;
    if (time > 0) {
        time -= app().time().deltaTime;
        countdown->text = WholeSeconds(time);
    } else {
        StartRoutine(GameOver());
    }
}

void HeartMinigame::CardFlipped() {
    std::vector<engine::Ref<Card>> turned;
    for (const auto& card : cardsToMatch)
        if (card->flipped) turned.push_back(card);
    if (turned.size() != 2) return;
    canTurn = false;
    if (turned[0]->heart != turned[1]->heart) {
        SayAloud(app(), words.noPair);
        StartRoutine(FlipBack(turned));
        return;
    }
    for (const auto& card : turned) card->Found();
    SayAloud(app(), words.pair);
    Buzz(app());
    std::erase_if(cardsToMatch, [&](const engine::Ref<Card>& card) {
        return card == turned[0] || card == turned[1];
    });
    canTurn = true;
    if (cardsToMatch.empty()) StartRoutine(GameOver());
}

engine::Routine HeartMinigame::FlipBack(std::vector<engine::Ref<Card>> cardsToFlip) {
    co_await engine::Seconds{1.0f};
    for (const auto& card : cardsToFlip) card->Flip();
    co_await engine::NextFrame{};
    canTurn = true;
}

engine::Routine HeartMinigame::GameOver() {
    // The first ending says how it went; a pair completed after the time ran out changes
    // nothing on screen.
    if (MinigameEnding* ending = EndingOf(app()); ending && !ending->shown()) {
        const bool won = cardsToMatch.empty();
        ending->Show(won ? "Won" : "TimeUp", won, 3.0f);
    }
    gameOver = true;
    co_await engine::Seconds{1.0f};
    countdown->gameObject().GetComponent<engine::Animator>()->Play("GameOver");
    cardsParent->GetComponent<engine::Animator>()->Play("GameOver");
    co_await engine::Seconds{2.0f};
    app().LoadScene(scenes::kStandard);
}

}  // namespace quillory
