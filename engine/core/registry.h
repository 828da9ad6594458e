#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one kind, in the order they were enabled, so that whoever draws
// them needs no walk over the scene: app.Service<Registry<SpriteRenderer>>(). Components add
// themselves on enable and leave on disable, which the engine always calls before destroying
// them, so the pointers never dangle.
template <class T>
class Registry {
public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) {
        items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace engine
