#include "engine/anim/animation.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/app.h"
#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"

namespace engine {

AnimationState& Animation::AddClip(Clip clip) {
    return AddClip(std::make_shared<const Clip>(std::move(clip)));
}

AnimationState& Animation::AddClip(std::shared_ptr<const Clip> clip) {
    if (AnimationState* existing = Find(clip->name())) {
        if (existing == current_) Stop();
        *existing = AnimationState(std::move(clip));
        return *existing;
    }
    if (default_.empty()) default_ = clip->name();
    states_.push_back(std::make_unique<AnimationState>(std::move(clip)));
    return *states_.back();
}

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& state : states_)
        if (state->name() == name) return state.get();
    return nullptr;
}

AnimationState& Animation::operator[](std::string_view name) {
    if (AnimationState* state = Find(name)) return *state;
    throw std::out_of_range("no clip named '" + std::string(name) + "' on " + gameObject().name());
}

bool Animation::Play() {
    return Play(default_);
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = Find(name);
    if (!state || !isActiveAndEnabled()) return false;
    if (current_ && current_ != state) Stop();
    const bool newPass = current_ != state || state->normalizedTime != state->published_;
    if (newPass) {
        state->head_.time = std::clamp(static_cast<double>(state->normalizedTime), 0.0, 1.0);
        state->head_.freshPass = true;
        state->published_ = state->normalizedTime;
        // Bound now, not when the clip was added: the children it drives may have come since.
        state->binding_.Bind(*state->clip_, gameObject());
    }
    current_ = state;
    Schedule(*this);
    return true;
}

void Animation::Rewind(AnimationState& state) {
    state.head_ = {};
    state.normalizedTime = state.published_ = 0.0f;
}

void Animation::Stop() {
    if (!current_) return;
    Rewind(*current_);
    current_ = nullptr;
}

void Animation::Stop(std::string_view name) {
    AnimationState* state = Find(name);
    if (!state) return;
    Rewind(*state);
    if (state == current_) current_ = nullptr;
}

bool Animation::IsPlaying() const {
    if (current_) return true;
    for (const auto& c : gameObject().components())
        if (auto* hold = ComponentCast<const PlaybackHold>(c.get()); hold && hold->HoldsPlayback())
            return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    return current_ && current_->name() == name;
}

void Animation::OnEnable() {
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    Stop();
}

bool Animation::Advance(float dt) {
    if (!current_) return false;
    AnimationState& state = *current_;
    // Held here: an event may replace the clip while its own callback runs.
    const std::shared_ptr<const Clip> clip = state.clip_;
    if (state.normalizedTime != state.published_)
        state.head_.time = std::clamp(static_cast<double>(state.normalizedTime), 0.0, 1.0);

    std::vector<const ClipEvent*> passed = std::move(passed_);
    passed.clear();
    const PlayheadStep step =
        AdvancePlayhead(state.head_, *clip, state.wrapMode, state.speed, dt, passed);
    if (step.finished) {
        Rewind(state);
        current_ = nullptr;
    } else {
        state.normalizedTime = state.published_ = static_cast<float>(state.head_.time);
    }
    state.binding_.Apply(*clip, step.sampleTime * clip->length());

    FireClipEvents(*this, *clip, passed);
    passed_ = std::move(passed);
    return current_ != nullptr;
}

}  // namespace engine
