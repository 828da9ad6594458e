#include "game/minigames/ending.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/minigames/reader_words.h"

namespace quillory {

void MinigameEnding::Show(const std::string& outcome, bool won, float seconds) {
    engine::GameObject* holder = panel.TryGet();
    if (!holder) return;
    const bool first = !shown_;
    if (!first && outcome == outcome_) return;
    outcome_ = outcome;
    for (const auto& child : holder->children())
        if (child->name() != "Bar") child->SetActive(child->name() == outcome);
    if (first) {
        shown_ = true;
        seconds_ = std::max(seconds, 0.01f);
        elapsed_ = 0.0f;
        holder->SetActive(true);
        SetUpdating(true);
    }
    // A burst for the first win only, however often the words change.
    if (won && !won_ && burst && !calm) Throw(*holder);
    won_ = won_ || won;
    Place();
    // The screen reader hears the words too, and the new words when a late hit changes them.
    for (const auto& child : holder->children())
        if (child->name() == outcome)
            if (const auto* words = child->GetComponent<engine::Text>())
                SayAloud(app(), words->text);
}

void MinigameEnding::Throw(engine::GameObject& words) {
    // From the top edge of the words' pill, over it: the sparkles fly up and clear of the
    // words before they fall.
    engine::GameObject* parent = words.parent();
    engine::GameObject& thrown = app().Instantiate(burst, parent, "Burst");
    thrown.SetSiblingIndex(words.GetSiblingIndex() + 1);
    auto* at = thrown.GetComponent<engine::RectTransform>();
    const auto* from = words.GetComponent<engine::RectTransform>();
    if (!at || !from) return;
    at->anchorMin = from->anchorMin;
    at->anchorMax = from->anchorMax;
    const engine::Vec2 middle = from->anchoredPosition();
    const float top = (1.0f - from->pivot.y) * from->sizeDelta.y;
    at->SetAnchoredPosition({middle.x, middle.y + top});
}

float MinigameEnding::progress() const {
    if (!shown_) return 0.0f;
    return std::clamp(elapsed_ / seconds_, 0.0f, 1.0f);
}

void MinigameEnding::Update() {
    if (!shown_) {
        SetUpdating(false);
        return;
    }
    elapsed_ += app().time().deltaTime;
    Place();
}

void MinigameEnding::Place() {
    if (auto* fill = barFill.TryGet()) fill->sizeDelta.x = barWidth * progress();
}

MinigameEnding* EndingOf(engine::App& app) {
    return app.FindObjectOfType<MinigameEnding>();
}

}  // namespace quillory
