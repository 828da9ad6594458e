#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "game/core/thing_container.h"

namespace quillory {

// The size a Thing of a kind without a size of its own is drawn at.
inline constexpr engine::Vec2 kDefaultThingSize{1100.0f, 1100.0f};

// One kind of Thing: what the save calls it, the menu button that picks it, the stage images
// it has, how big it is drawn and the scene of its minigame. Every place that needs a kind reads it
// from kThingKinds.
struct ThingKind {
    std::string_view name;    // stored in "currentThing"; also the kind's text key
    std::string_view button;  // the menu button that switches to it
    std::string_view icon;    // the menu picture's object name, which the counters read
    int stages;               // images in the series, the completed Thing last
    engine::Vec2 size;        // drawn size
    ThingContainer::SpriteSet ThingContainer::*set;
    ThingContainer::SpriteSet ThingContainer::*darkSet;  // the dark theme's series, if any
    const char* minigame;                                // the name of its minigame's scene

    // The series to show under the theme: the dark one when asked for and there is one.
    const ThingContainer::SpriteSet& SpritesIn(const ThingContainer& container, bool dark) const;
    // The file of one stage image, from 1; dark picks the dark theme's series.
    std::string SpritePath(int stage, bool dark = false) const;
};

// In the menu's order.
extern const std::array<ThingKind, 6> kThingKinds;

// The kind stored under name, or nullptr for a name that is no kind. The empty text is no kind
// here; the heart stands in for it where the save is read.
const ThingKind* FindThingKind(std::string_view name);
// The kind whose menu button is named button, or nullptr.
const ThingKind* FindThingKindByButton(std::string_view button);
// The kind the Thing starts with, and what an empty "currentThing" means.
const ThingKind& DefaultThingKind();

// The shortest wait, in days, a series of stages images allows: D + 1 dots by the last day must
// pay for the stages - 1 advances.
constexpr std::int64_t MinimumWait(std::size_t stages) {
    return static_cast<std::int64_t>(stages) - 2;
}

}  // namespace quillory
