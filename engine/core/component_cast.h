#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/component.h"

namespace engine {

namespace detail {

// Whether a component (not null) is a T. The answer depends on the component's own class alone,
// so it is worked out by one dynamic_cast per class and kept: a walk over a scene asks this of
// thousands of components of a few dozen classes, and dynamic_cast walks the class's bases and
// compares their names as strings every time (the start-up's lookups spent a fifth of its
// instructions there).
template <class T>
bool IsA(const Component* component) {
    static_assert(!std::is_const_v<T> && !std::is_volatile_v<T>);
    const std::type_info* type = &typeid(*component);
    if (type == &typeid(T)) return true;  // addresses: == on type_info may compare names
    // Per thread, so that a test or tool running apps on two threads shares nothing.
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const auto it = known.find(type);
    if (it != known.end()) return it->second;
    const bool is = dynamic_cast<const T*>(component) != nullptr;
    known.emplace(type, is);
    return is;
}

}  // namespace detail

// dynamic_cast<T*>(component), answered from the kept table. T is a component class or an
// interface a component implements (a cross cast, still made by dynamic_cast once the table
// says it succeeds).
template <class T, class C>
T* ComponentCast(C* component) {
    static_assert(std::is_base_of_v<Component, std::remove_cv_t<C>>);
    using Bare = std::remove_cv_t<T>;
    if (!component || !detail::IsA<Bare>(component)) return nullptr;
    if constexpr (requires { static_cast<T*>(component); })
        return static_cast<T*>(component);
    else
        return dynamic_cast<T*>(component);
}

}  // namespace engine
