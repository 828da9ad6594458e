#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Animation;
class App;
class Button;
class GameObject;
}  // namespace engine

namespace quillory {

class SoundController;

// The card that shows one unlocked achievement until the player confirms it: filled from the
// achievement, brought in once the quote screen is gone, and sent away on confirmation. Wired
// once to "AchievementNotificationScreen" when the scene starts.
class AchievementCard {
public:
    void Wire(engine::GameObject& screen);

    void Open();
    // The achievement's icon, title and description, its mark not yet earned.
    void Fill(engine::GameObject& achievedAchievement);
    // The entrance, with applause; every card can be confirmed.
    void Enter(engine::App& app, SoundController& sound);
    // The achievement's title and description, as a screen reader reads the card out.
    std::string Said() const;
    // The confirmation: false while the card is still moving.
    bool Confirm();
    // After a confirmation: the mark, then the card fades and hides.
    engine::Routine Leave();

private:
    engine::Ref<engine::GameObject> screen_;
    engine::Ref<engine::GameObject> card_;  // the screen's first child
    engine::Ref<engine::Animation> screenClips_;
    engine::Ref<engine::Animation> markClips_;
    engine::Ref<engine::Button> indicator_;
    engine::Ref<engine::Animation> indicatorClips_;
    engine::Ref<engine::Button> confirm_;
};

}  // namespace quillory
