#include "engine/platform/input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    mouse_ = pendingMouse_;
    for (int b = 0; b < kButtons; ++b) {
        held_[b] = pendingHeld_[b] || pendingDown_[b];
        down_[b] = pendingDown_[b];
        up_[b] = pendingUp_[b];
        // A press and release between two frames is still one press this frame, and the
        // release shows in the next.
        if (pendingDown_[b] && pendingUp_[b]) {
            up_[b] = false;
            pendingUp_[b] = true;
            pendingHeld_[b] = false;
        } else {
            pendingUp_[b] = false;
        }
        pendingDown_[b] = false;
    }
    wheel_ = pendingWheel_;
    pendingWheel_ = 0.0f;

    // Ended touches leave; the rest carry on as stationary until they move.
    touches_ = pendingTouches_;
    std::erase_if(pendingTouches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : pendingTouches_) t.phase = TouchPhase::Stationary;

    // A key that went down and up between two frames is held in this one, as a quick click
    // is, and up in the next.
    heldKeys_ = pendingHeldKeys_;
    for (Key k : pendingKeys_)
        if (std::find(heldKeys_.begin(), heldKeys_.end(), k) == heldKeys_.end())
            heldKeys_.push_back(k);
    keys_ = std::move(pendingKeys_);
    if (!keys_.empty()) keysPressed_.Raise();
    pendingKeys_.clear();
    text_ = std::move(pendingText_);
    pendingText_.clear();
    strokes_ = std::move(pendingStrokes_);
    pendingStrokes_.clear();
}

void Input::OnKey(Key key) {
    pendingKeys_.push_back(key);
    if (std::find(pendingHeldKeys_.begin(), pendingHeldKeys_.end(), key) == pendingHeldKeys_.end())
        pendingHeldKeys_.push_back(key);
    pendingStrokes_.push_back({std::string(), key});
}

void Input::OnKeyUp(Key key) {
    std::erase(pendingHeldKeys_, key);
}

void Input::OnText(const std::string& text) {
    if (text.empty()) return;
    pendingText_ += text;
    if (!pendingStrokes_.empty() && !pendingStrokes_.back().text.empty()) {
        pendingStrokes_.back().text += text;
    } else {
        pendingStrokes_.push_back({text, std::nullopt});
    }
}

void Input::OnMouseButton(int button, bool down, Vec2 position) {
    pendingMouse_ = position;
    if (!Valid(button)) return;
    if (down) {
        pendingDown_[button] = true;
        pendingHeld_[button] = true;
    } else {
        pendingUp_[button] = true;
        if (!pendingDown_[button]) pendingHeld_[button] = false;
    }
}

void Input::OnFinger(int fingerId, Vec2 position, bool down, bool up) {
    auto it = std::find_if(pendingTouches_.begin(), pendingTouches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    if (down || it == pendingTouches_.end()) {
        if (up && it == pendingTouches_.end()) return;
        if (it == pendingTouches_.end()) {
            pendingTouches_.push_back({fingerId, position, TouchPhase::Began});
            return;
        }
    }
    it->position = position;
    if (up) {
        it->phase = TouchPhase::Ended;
    } else if (it->phase != TouchPhase::Began) {
        it->phase = TouchPhase::Moved;
    }
}

bool Input::GetKeyDown(Key key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

bool Input::GetKey(Key key) const {
    return std::find(heldKeys_.begin(), heldKeys_.end(), key) != heldKeys_.end();
}

void Input::UseKey(Key key) {
    std::erase(keys_, key);
    std::erase_if(strokes_, [key](const Keystroke& s) { return s.key == key; });
}

}  // namespace engine
