#include "game/minigames/ending.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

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
    if (won && !won_ && burst && !calm) app().Instantiate(burst, holder, "Burst");
    won_ = won_ || won;
    Place();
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
