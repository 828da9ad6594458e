#pragma once

#include <array>
#include <cstdint>
#include <forward_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class App;
class Scene;

// A node of a scene: a name, a tag, an active flag, a place in the tree, a transform and
// components. Objects are created through their scene or parent and destroyed with
// App::Destroy (at the end of the frame).
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    // A change of tag is told to the object's components (Component::OnTagChanged).
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Scene& scene() const { return *scene_; }
    App& app() const { return *app_; }

    // Tree.
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    // Creates a child at the end of the children; it is active.
    GameObject& AddChild(std::string name);
    // Moves this object under another parent (nullptr: a root of its scene), at the end or at
    // the given sibling index.
    void SetParent(GameObject* parent, int index = -1);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct child by name, or a path of names "Panel/Title"; inactive children included.
    GameObject* FindChild(std::string_view path) const;
    bool IsChildOf(const GameObject& ancestor) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Every component that is a T, in order, as Component pointers (each one static_casts to
    // T). Looked up once per type until the components change: per-frame paths ask this
    // instead of casting every component every frame.
    template <class T>
    const std::vector<Component*>& ComponentsOfType() const;

    bool destroyPending() const { return destroyPending_; }

private:
    friend class App;
    friend class Scene;
    friend class Component;
    void Attach(std::shared_ptr<Component> component);
    void PropagateActivate();
    // The root of the walk is the object whose activity changed: walked even if it is now off.
    void PropagateDeactivate(bool root);
    std::vector<std::shared_ptr<GameObject>>& SiblingList();
    // This object and everything under it now belong to scene.
    void MoveToScene(Scene* scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    // The components were added to or removed from: forget the looked-up types.
    void ComponentsChanged() {
        lookups_.clear();
        firstOf_ = {};
    }

    struct Lookup {
        const std::type_info* type;
        std::vector<Component*> matches;
    };

    Scene* scene_;
    App* app_;  // its scene's, which an object never leaves for another app's
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    // activeInHierarchy as last worked out, and the app's count of activity changes then: it
    // holds until any object is switched on or off or moved.
    mutable bool activeInHierarchy_ = false;
    mutable std::uint64_t activeCheckedAt_ = ~std::uint64_t{0};
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    // A list, so that a lookup being read stays where it is while another type is added.
    mutable std::forward_list<Lookup> lookups_;
    // The first component (or none) of the types last asked of GetComponent, held in the
    // object itself: the per-frame walks up a tree (a rectangle's parents, its canvas) read
    // these without following the lists.
    struct FirstOf {
        const std::type_info* type = nullptr;
        Component* first = nullptr;
    };
    mutable std::array<FirstOf, 4> firstOf_{};
    mutable std::uint8_t nextFirstOf_ = 0;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
const std::vector<Component*>& GameObject::ComponentsOfType() const {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    // Type identities compare by address here; a type seen under two addresses (across
    // shared libraries) only costs a second entry.
    const std::type_info* type = &typeid(T);
    for (const Lookup& lookup : lookups_)
        if (lookup.type == type) return lookup.matches;
    Lookup lookup{type, {}};
    for (const auto& c : components_)
        if (ComponentCast<T>(c.get())) lookup.matches.push_back(c.get());
    lookups_.push_front(std::move(lookup));
    return lookups_.front().matches;
}

template <class T>
T* GameObject::GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const FirstOf& f : firstOf_)
        if (f.type == type) return static_cast<T*>(f.first);
    const auto& matches = ComponentsOfType<T>();
    Component* first = matches.empty() ? nullptr : matches.front();
    firstOf_[nextFirstOf_++ % firstOf_.size()] = {type, first};
    return static_cast<T*>(first);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
    if (!includeInactive && !activeSelf_) return;
    for (const auto& c : components_) {
        if (auto* t = ComponentCast<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
