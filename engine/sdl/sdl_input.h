#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/math.h"
#include "engine/platform/input.h"

namespace engine {

// Window coordinates (SDL's mouse events) and output pixels (what the renderer draws) differ
// on high-DPI screens; every position the game sees is in output pixels.
struct PixelMapping {
    Vec2 windowSize{1.0f, 1.0f};
    Vec2 outputSize{1.0f, 1.0f};

    Vec2 FromWindow(int x, int y) const;
    // Finger positions arrive as fractions of the window.
    Vec2 FromNormalised(float x, float y) const { return {x * outputSize.x, y * outputSize.y}; }
};

// The game's key for a physical key, if it has one. Android's back button and Escape are the
// same key to the game.
std::optional<Key> KeyForScancode(SDL_Scancode scancode);

// Feeds one SDL event into the input state. Mouse events that SDL synthesises from a touch are
// skipped: the finger event already reported it, and a tap must count once. Returns whether
// the event was an input event.
bool FeedInputEvent(Input& input, const SDL_Event& event, const PixelMapping& mapping);

// Starts or stops SDL's typed-text events as the game's input fields want them (a phone shows
// its keyboard for them); `active` is what was last asked for. True when it changed.
bool FollowTextInput(const Input& input, bool& active);

}  // namespace engine
