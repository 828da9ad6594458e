#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace quillory {

// How a round went, said in words while the game winds down: one caption out of those the
// scene wrote (hidden children of `panel`, each named after its outcome), a burst of sparkles
// when the round was won, and a bar that fills until the main screen comes back.
class MinigameEnding : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;         // hidden until the end: captions and bar
    engine::Ref<engine::RectTransform> barFill;    // grows from nothing to `barWidth`
    float barWidth = 0.0f;
    engine::ObjectBuilder burst;                   // thrown over the panel on a win; may be empty
    bool calm = false;                             // reduced motion: no burst

    // Shows the caption named `outcome` and fills the bar over `seconds`. A second call during
    // the same ending changes the words (a late hit can still turn a round) but keeps the bar
    // running from the first: the main screen comes back on the first ending's time.
    void Show(const std::string& outcome, bool won, float seconds);

    bool shown() const { return shown_; }
    const std::string& outcome() const { return outcome_; }
    bool won() const { return won_; }
    // How much of the bar is filled, 0 to 1.
    float progress() const;

    void Update() override;

private:
    void Place();
    void Throw(engine::GameObject& words);

    bool shown_ = false;
    bool won_ = false;
    std::string outcome_;
    float elapsed_ = 0.0f;
    float seconds_ = 0.0f;
};

// The scene's ending, if it has one.
MinigameEnding* EndingOf(engine::App& app);

}  // namespace quillory
