#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animation;
class Button;
class Store;
struct ClockReading;
}  // namespace engine

namespace quillory {

class Thing;
class MainScreen;

// Stores the reading's date as "lastDay" and its instant beside it: a later reading whose date
// is earlier but whose instant is not came from a move to a zone further west, not from a
// clock turned back.
void StoreLastDay(engine::Store& store, const engine::ClockReading& now);

// The evolve button: notices new calendar days and credits Evolution Dots, takes dots and
// stages back when the device clock was turned back, and spends a dot on each press.
class ButtonScript : public engine::Component {
public:
    engine::Ref<Thing> thing;
    engine::Ref<engine::Button> btn;
    std::int32_t firstTime = 0;
    std::int32_t daysSinceLast = 0;
    engine::Ref<MainScreen> uic;

    void Start() override;
    void Update() override;
    // The click handler of the evolve button.
    void UpgradeThing();

private:
    void CheckDay();
    engine::Ref<engine::Animation> pulse_;
};

}  // namespace quillory
