#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/clip.h"
#include "engine/anim/clip_binding.h"
#include "engine/anim/playhead.h"
#include "engine/core/component.h"

namespace engine {

// A state machine of clips: each state plays one clip at its speed and, when the clip ends,
// may go on to a next state ("Kimon0" back to "Standard"). A state with a next state moves on
// after one pass whatever its clip's wrap mode; without one it follows the wrap mode and, once
// a clip that plays once is over, stays in the state with the end pose applied.
//
// Whenever the animator becomes active and enabled it enters its default state from the start
// (the first state added, unless set); disabled it is frozen where it is.
class Animator : public Component, public Animated {
public:
    Animator& AddState(std::string name, Clip clip, float speed = 1.0f, std::string next = {});
    Animator& AddState(std::string name, std::shared_ptr<const Clip> clip, float speed = 1.0f,
                       std::string next = {});
    void SetDefaultState(std::string name) { default_ = std::move(name); }
    const std::string& defaultState() const { return default_; }
    bool HasState(std::string_view name) const { return Find(name) != kNone; }

    // Enters the state from the start of its clip, also when it is the current state. Ignored
    // while the animator is inactive; an unknown name is reported as a warning.
    void Play(std::string_view state);

    // Empty before any state was entered.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Told the name of each state entered (a round's end read out, say).
    std::function<void(const std::string&)> onEnter;
    // Normalised time of the current state's clip.
    float normalizedTime() const { return static_cast<float>(head_.time); }

protected:
    void OnEnable() override;

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    struct State {
        std::string name;
        std::shared_ptr<const Clip> clip;
        float speed;
        std::string next;
    };

    bool Advance(float dt) override;
    std::size_t Find(std::string_view name) const;
    void Enter(std::size_t index);

    std::vector<State> states_;
    std::string default_;
    std::size_t current_ = kNone;
    Playhead head_;
    ClipBinding binding_;
    bool running_ = false;       // the current state's clip still advances
    std::uint64_t entries_ = 0;  // counts state entries, to see one made by an event
    std::vector<const ClipEvent*> passed_;
};

}  // namespace engine
