#include "engine/anim/animation_system.h"

#include "engine/core/app.h"
#include "engine/core/component.h"

namespace engine {

void Animated::Schedule(Component& self) {
    if (scheduled_) return;
    self.app().Service<AnimationSystem>().Add(self, *this);
    started_.Raise();
}

AnimationSystem::AnimationSystem(App& app) : app_(app) {
    app.AddSystem(Phase::Animation, [this] { Tick(); });
}

void AnimationSystem::Add(Component& owner, Animated& animated) {
    animated.scheduled_ = true;
    entries_.push_back({owner.weak_from_this(), &animated});
    app_.KeepFrames();
}

void AnimationSystem::Tick() {
    const float dt = app_.time().deltaTime;
    // What gets scheduled during this pass (by a clip event, say) waits for the next frame,
    // so that nothing is advanced twice in one frame.
    const std::size_t count = entries_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = entries_[i];
        const auto owner = entry.owner.lock();
        if (!owner) continue;  // gone with its object; the pointer is not ours to touch
        const bool more = owner->isActiveAndEnabled() && entry.animated->Advance(dt);
        if (more) {
            entries_[kept++] = entry;
        } else {
            entry.animated->scheduled_ = false;
        }
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept),
                   entries_.begin() + static_cast<std::ptrdiff_t>(count));
    // Something still plays: the next frame is needed at once.
    if (!entries_.empty()) app_.KeepFrames();
}

}  // namespace engine
