#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"

namespace engine {
class Animation;
class App;
class GameObject;
class Text;
struct ClockReading;
}  // namespace engine

namespace quillory {

struct SavedRun;

// "{h}h {m}min {s}s" from the clock's instant until the next local midnight, in real time (so
// on the night the clocks change it is an hour more or less than the wall clock suggests, and
// in an hour that repeats each pass counts from where it truly is); parts truncated.
std::string CountdownText(const engine::ClockReading& now);

// The countdown to the next day on the main screen: its text, its large and small forms, and
// when it hides. Wired once to the group "Countdown until" when the scene starts.
class Countdown {
public:
    void Wire(engine::GameObject& group);

    // The time left while a run is on and not complete; asks for a frame when it next changes.
    void ShowTimeLeft(engine::App& app, const SavedRun& run);
    // Small while the evolve button takes presses, large while not; hidden once nothing is left
    // to count down to.
    void FollowEvolveButton(bool interactable, const SavedRun& run);
    void SetBig(bool big);
    void SetActive(bool active);

    bool big = true;  // the form last asked for; the scene loads in the large one

private:
    engine::Ref<engine::GameObject> group_;
    engine::Ref<engine::Text> label_;
    engine::Ref<engine::Animation> clips_;
    // The second the clock's instant rounded up to, and the text, when the label was last
    // written: the wall time is read and the text made again only for another.
    std::int64_t second_ = 0;
    std::string text_;
    bool shown_ = false;
};

}  // namespace quillory
