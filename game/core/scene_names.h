#pragma once

#include <string_view>

#include "game/core/thing_kinds.h"

// The names the scenes are registered and loaded by.
namespace quillory::scenes {

inline constexpr const char* kStandard = "Standard";

// The minigame scene of a Thing kind, or nullptr for a text that names no kind ("wine", the
// empty text, a kind in another letter case).
inline const char* MinigameFor(std::string_view kind) {
    const ThingKind* found = FindThingKind(kind);
    return found ? found->minigame : nullptr;
}

}  // namespace quillory::scenes
