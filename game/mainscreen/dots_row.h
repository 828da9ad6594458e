#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/language/language.h"

namespace engine {
class Animation;
class App;
class Component;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quillory {

class Achievements;
struct SavedRun;

// The row of Evolution Dots on the main screen: lit for the dots waiting, dim for the rest, the
// indicator with the true count while every dot is lit, the wave along the row while dots wait,
// and the count reported to the achievements. Wired once when the scene starts.
class DotsRow {
public:
    void Wire(const std::vector<engine::Ref<engine::Image>>& dots, engine::GameObject& indicator);

    // Shows the run; `owner` runs the indicator's fade-out.
    void Show(engine::Component& owner, const SavedRun& run, std::uint64_t runRevision,
              bool buttonInteractable, Achievements& achievements);
    // What the screen reader reads of the row: "3 of 7 dots waiting", in the language.
    void Read(engine::App& app, Language language, const SavedRun& run);
    // A theme set the dots' colours: their alphas are set again at the next Show.
    void Repainted() { set_ = {}; }

    // The wave along the row, and the indicator going away.
    engine::Routine Wave(engine::App* app);
    engine::Routine FadeOutIndicator();

    bool indicatorFadedOut = false;

private:
    std::vector<engine::Ref<engine::Image>> dots_;
    std::vector<engine::Image*> marks_;  // the dots' lit marks; nullptr where a dot has none
    engine::Ref<engine::GameObject> indicator_;
    engine::Ref<engine::Text> indicatorLabel_;
    engine::Ref<engine::Animation> indicatorClips_;
    // What the dots and their marks were last set for: the run's save revision (which decides
    // the lit count) and whether all are dimmed before a first press.
    struct Key {
        std::uint64_t revision = ~std::uint64_t{0};
        bool dimmed = false;
        bool operator==(const Key&) const = default;
    } set_;
    // The achievements were last given this count at this save revision.
    // The count and language the row was last read out for.
    int readWaiting_ = -1;
    Language readLanguage_ = Language::English;
    int highScoreGiven_ = -1;
    std::uint64_t highScoreRevision_ = 0;
};

}  // namespace quillory
