#include "engine/core/wake_signal.h"

#include <algorithm>

#include "engine/core/component.h"

namespace engine {

void WakeSignal::Add(Component& component) {
    // Gone sleepers are let go of here, so a list that is seldom raised stays short.
    std::erase_if(sleepers_, [](const std::weak_ptr<Component>& weak) { return weak.expired(); });
    const bool known = std::any_of(sleepers_.begin(), sleepers_.end(), [&](const auto& weak) {
        return weak.lock().get() == &component;
    });
    if (!known) sleepers_.push_back(component.weak_from_this());
}

void WakeSignal::Raise() {
    if (sleepers_.empty()) return;
    // A sleeper woken here may sleep on this again at once.
    const auto woken = std::move(sleepers_);
    sleepers_.clear();
    for (const auto& weak : woken) {
        const auto component = weak.lock();
        if (component) component->Wake();
    }
}

std::size_t WakeSignal::sleepers() const {
    return static_cast<std::size_t>(std::count_if(
        sleepers_.begin(), sleepers_.end(), [](const auto& weak) { return !weak.expired(); }));
}

}  // namespace engine
