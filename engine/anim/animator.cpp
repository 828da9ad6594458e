#include "engine/anim/animator.h"

#include <exception>

#include "engine/core/app.h"
#include "engine/core/game_object.h"

namespace engine {

Animator& Animator::AddState(std::string name, Clip clip, float speed, std::string next) {
    return AddState(std::move(name), std::make_shared<const Clip>(std::move(clip)), speed,
                    std::move(next));
}

Animator& Animator::AddState(std::string name, std::shared_ptr<const Clip> clip, float speed,
                             std::string next) {
    if (default_.empty()) default_ = name;
    const std::size_t existing = Find(name);
    State state{std::move(name), std::move(clip), speed, std::move(next)};
    if (existing == kNone) {
        states_.push_back(std::move(state));
    } else {
        states_[existing] = std::move(state);
        if (existing == current_) running_ = false;
    }
    return *this;
}

std::size_t Animator::Find(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return i;
    return kNone;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string kNoState;
    return current_ == kNone ? kNoState : states_[current_].name;
}

void Animator::Play(std::string_view state) {
    if (!isActiveAndEnabled()) return;
    const std::size_t index = Find(state);
    if (index == kNone) {
        app().log().Warning("animator on " + gameObject().name() + " has no state " +
                            std::string(state));
        return;
    }
    Enter(index);
}

void Animator::Enter(std::size_t index) {
    current_ = index;
    ++entries_;
    const State& state = states_[index];
    head_ = {state.speed >= 0.0f ? 0.0 : 1.0, true};
    binding_.Bind(*state.clip, gameObject());
    running_ = true;
    Schedule(*this);
    if (onEnter) onEnter(state.name);
}

void Animator::OnEnable() {
    const std::size_t index = Find(default_);
    if (index != kNone) Enter(index);
}

bool Animator::Advance(float dt) {
    if (!running_ || current_ == kNone) return false;
    const State& state = states_[current_];
    const std::shared_ptr<const Clip> clip = state.clip;
    const std::string next = state.next;
    const WrapMode wrap = next.empty() ? clip->wrapMode() : WrapMode::Once;

    std::vector<const ClipEvent*> passed = std::move(passed_);
    passed.clear();
    const PlayheadStep step = AdvancePlayhead(head_, *clip, wrap, state.speed, dt, passed);
    if (step.finished) running_ = false;
    binding_.Apply(*clip, step.sampleTime * clip->length());

    const std::uint64_t entriesBefore = entries_;
    FireClipEvents(*this, *clip, passed);
    passed_ = std::move(passed);

    // An event that played a state has the last word.
    if (step.finished && entries_ == entriesBefore && !next.empty() && isActiveAndEnabled()) {
        const std::size_t index = Find(next);
        if (index != kNone) Enter(index);
    }
    return running_;
}

}  // namespace engine
