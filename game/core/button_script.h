#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/run.h"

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
    void CheckDayNow();
    engine::Ref<engine::Animation> pulse_;
    // When the day was last checked. The local date can change only when the clock's second
    // turns (midnights fall on whole seconds) or with the save: the wall time is read and the
    // date checked only then.
    struct DayWatch {
        bool checked = false;
        std::int64_t second = 0;
        std::uint64_t revision = 0;
        std::optional<std::int64_t> nextMidnight;  // the instant the next day starts
        bool Due(std::int64_t now, std::uint64_t saveRevision) const {
            return !checked || now != second || saveRevision != revision;
        }
    } dayWatch_;
    // The run whose clickability the button shows, read again only when the save changed.
    SavedRunMemo savedRun_;
};

}  // namespace quillory
