#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/wake_signal.h"

namespace engine {

// BackTab is Tab with Shift held.
enum class Key {
    Escape,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Tab,
    BackTab,
    Space,
    Up,
    Down,
    PageUp,
    PageDown
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One step of typing: a piece of typed text or a key. A frame's typing comes as a list in the
// order the player made it, so that "backspace, 8" typed faster than a frame is not
// "8, backspace".
struct Keystroke {
    std::string text;        // when no key
    std::optional<Key> key;  // when no text
};

struct Touch {
    int fingerId = 0;
    Vec2 position;  // output pixels, origin top left
    TouchPhase phase = TouchPhase::Began;
};

// The player's input as seen by one frame: positions in output pixels (origin top left,
// y down), edges ("went down this frame") valid for the frame after they arrived. The platform
// backend feeds it from its events; the script driver feeds it the same way.
class Input {
public:
    // Called once at the start of every frame, after the events of the frame were fed: the
    // edges fed since the previous call become this frame's edges.
    void BeginFrame();

    Vec2 mousePosition() const { return mouse_; }
    bool GetMouseButton(int button) const { return Valid(button) && held_[button]; }
    bool GetMouseButtonDown(int button) const { return Valid(button) && down_[button]; }
    bool GetMouseButtonUp(int button) const { return Valid(button) && up_[button]; }
    float wheel() const { return wheel_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<std::size_t>(index)]; }

    bool GetKeyDown(Key key) const;
    // Held down in this frame (it went down in this frame or before and has not come up).
    bool GetKey(Key key) const;
    // Takes a key of this frame away from those that read it later in the frame: the screen in
    // front answers the back key, and what lies behind it no longer sees it.
    void UseKey(Key key);
    // Text typed this frame, UTF-8.
    const std::string& textInput() const { return text_; }
    // This frame's typed text and keys in the order they came.
    const std::vector<Keystroke>& keystrokes() const { return strokes_; }
    // Raised at the start of a frame that has keys down: what only answers keys sleeps on it.
    WakeSignal& keysPressed() { return keysPressed_; }

    // Feeding. Button 0 is the primary button.
    void OnMouseMove(Vec2 position) { pendingMouse_ = position; }
    void OnMouseButton(int button, bool down, Vec2 position);
    void OnWheel(float dy) { pendingWheel_ += dy; }
    void OnFinger(int fingerId, Vec2 position, bool down, bool up);
    void OnKey(Key key);
    void OnKeyUp(Key key);
    void OnText(const std::string& text);

    // An input field asks for typed text while it is being edited: on a phone that brings up
    // the on-screen keyboard, so it is asked for only then. The platform loop reads the wish.
    void SetTextInputActive(bool active) { textInputActive_ = active; }
    bool textInputActive() const { return textInputActive_; }

private:
    static constexpr int kButtons = 3;
    static bool Valid(int b) { return b >= 0 && b < kButtons; }

    Vec2 mouse_, pendingMouse_;
    bool held_[kButtons] = {}, down_[kButtons] = {}, up_[kButtons] = {};
    bool pendingHeld_[kButtons] = {}, pendingDown_[kButtons] = {}, pendingUp_[kButtons] = {};
    float wheel_ = 0.0f, pendingWheel_ = 0.0f;
    std::vector<Touch> touches_, pendingTouches_;
    std::vector<Key> keys_, pendingKeys_;
    // Held keys; one lifted before its frame came is still held in that frame.
    std::vector<Key> heldKeys_, pendingHeldKeys_;
    std::string text_, pendingText_;
    std::vector<Keystroke> strokes_, pendingStrokes_;
    bool textInputActive_ = false;
    WakeSignal keysPressed_;
};

}  // namespace engine
