#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Component;

// Something a component can sleep on until it changes: the save, say. A component whose
// per-frame work only follows what the signal stands for calls Component::SleepUntil(signal)
// and is called no more; whoever changes that raises the signal, and every component sleeping
// on it is called again from then on — in the pass under way, too, when it comes later in the
// order — with the next frame asked for, until it sleeps again. A sleeper that is destroyed
// just drops out.
class WakeSignal {
public:
    WakeSignal() = default;
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    void Raise();
    // How many components sleep on it now.
    std::size_t sleepers() const;

private:
    friend class Component;
    void Add(Component& component);

    std::vector<std::weak_ptr<Component>> sleepers_;
};

}  // namespace engine
