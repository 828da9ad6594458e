#pragma once

#include <string_view>

// The names the scenes are registered and loaded by.
namespace quillory::scenes {

inline constexpr const char* kStandard = "Standard";

// The minigame scene of a Thing kind, or nullptr for a text that names no kind with a
// minigame ("wine", the empty text, a kind in another letter case).
inline const char* MinigameFor(std::string_view kind) {
    struct Entry {
        std::string_view kind;
        const char* scene;
    };
    constexpr Entry kTable[] = {
        {"butterfly", "Butterfly Minigame"},
        {"kimon", "Kimon Minigame"},
        {"heart", "Heart Minigame"},
        {"flower", "Flower Minigame"},
        {"egg", "Egg Minigame"},
        {"cake", "Cake Minigame"},
    };
    for (const Entry& entry : kTable)
        if (entry.kind == kind) return entry.scene;
    return nullptr;
}

}  // namespace quillory::scenes
