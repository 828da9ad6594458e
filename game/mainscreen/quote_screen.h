#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Animation;
}  // namespace engine

namespace quillory {

// The splash with a quotation about patience that covers the main screen at every start,
// until the player taps it away (no sooner than 1.15 seconds).
class QuoteScreen : public engine::Component {
public:
    bool canSkip = false;
    std::array<std::string, 15> quotesEN, quotesDE, quotesFR;

    QuoteScreen();
    void Start() override;
    engine::Routine FlashTapScreen();
    // Called by the closing clip once the screen has gone.
    void DeactivateQuoteScreen();

private:
    engine::Ref<engine::Animation> tapScreen_;  // "tap to continue", wired at start
};

}  // namespace quillory
