#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/language/language.h"

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace quillory {

// The two-press confirmation of the buttons that throw something away (a reset, a change of
// kind, "Clear shelf", the backup import): the first press turns the button's labels into
// "Confirm" and a countdown of three seconds; a second press within it acts, a press of
// another such button moves the question there. The language buttons take no press while one
// waits. Wired once when the scene starts; the controller's fields of the same names refer to
// this state.
class Confirmation {
public:
    using Act = std::function<void(engine::Button&)>;
    // `host` runs the countdown; `act` is what a confirmed button does.
    void Wire(engine::Component& host, std::vector<engine::Ref<engine::Button>> languageControls,
              Act act);

    void Press(engine::Button& pressed, Language language);
    // The countdown on a button's second label, and its labels given back at the end.
    engine::Routine Count(engine::Ref<engine::Button> pressed, Language language);

    bool running = false;
    engine::Ref<engine::Button> waiting;
    std::int32_t seconds = 3;
    engine::RoutineHandle routine;
    std::string firstLabel;
    std::string secondLabel;

private:
    void SetLanguageControlsInteractable(bool interactable);
    engine::Component* host_ = nullptr;
    std::vector<engine::Ref<engine::Button>> languageControls_;
    Act act_;
};

}  // namespace quillory
