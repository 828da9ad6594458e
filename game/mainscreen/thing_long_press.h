#pragma once

#include <cstdint>
#include <string>

#include "engine/calendar/date.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace quillory {

// The panel's figures of a run: days left until the finish date (never below 0) and the share
// of the wait that has passed, as the panel writes it ("0%", "33.3%", "-33.3%", "100%").
struct RunProgress {
    std::int32_t left = 0;
    std::string percentage;
};
RunProgress ProgressOf(std::int32_t days, const engine::LocalDate& finish,
                       const engine::LocalDate& today);
// A percentage brought to the nearest tenth (a tie to the even tenth), with "%", without a
// trailing ".0".
std::string PercentText(double percent);

// Holding the pointer on the Thing opens its statistics panel; leaving the Thing closes it.
class ThingLongPress : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
public:
    float holdTime = 0.5f;  // set in the scene
    engine::UiEvent<> onLongPress;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::Text> completedNumber;
    engine::Ref<engine::Text> pressedNumber;
    engine::Ref<engine::Text> percentage;

    // Finds the panel and its labels while they are still active: the main screen hides the
    // panel at its own start-up.
    void Awake() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnLongPress();
};

}  // namespace quillory
