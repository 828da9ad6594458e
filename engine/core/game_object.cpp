#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/scene.h"

namespace engine {

std::string NameForReference(const GameObject& object) {
    return object.name();
}
std::string NameForReference(const Component& component) {
    return component.gameObject().name();
}
std::weak_ptr<GameObject> WeakFrom(GameObject* object) {
    return object->weak_from_this();
}
std::weak_ptr<Component> WeakFrom(Component* component) {
    return component->weak_from_this();
}

GameObject::GameObject(Scene* scene, std::string name)
    : scene_(scene), app_(&scene->app()), name_(std::move(name)) {}
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    const std::uint64_t changes = app_->activityChanges_;
    if (activeCheckedAt_ == changes) return activeInHierarchy_;
    bool active = true;
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) {
            active = false;
            break;
        }
    activeInHierarchy_ = active;
    activeCheckedAt_ = changes;
    return active;
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    tag_ = std::move(tag);
    ++app().tagChanges_;
    // By index: a component's answer may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const std::shared_ptr<Component> c = components_[i];
        c->OnTagChanged();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    app().ActivityChanged();
    if (!parentActive || !app().lifecycleLive() || destroyPending_) return;
    if (active) {
        PropagateActivate();
    } else {
        PropagateDeactivate(true);
    }
}

void GameObject::PropagateActivate() {
    if (!activeSelf_) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto component = components_[i];
        if (component->destroyed_) continue;
        component->CallAwake();
        // Awake may have deactivated the object again.
        if (!activeInHierarchy()) return;
        if (component->enabled_ && !component->enabledState_) component->CallEnable();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        auto child = children_[i];
        child->PropagateActivate();
    }
}

void GameObject::PropagateDeactivate(bool root) {
    if (!root && !activeSelf_) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto component = components_[i];
        if (component->enabledState_) component->CallDisable();
        app().routines().StopAll(component.get(), false);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        auto child = children_[i];
        child->PropagateDeactivate(false);
    }
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(component);
    ComponentsChanged();
    app().TreeChanged();
    if (app().lifecycleLive() && activeInHierarchy() && !destroyPending_) {
        component->CallAwake();
        if (component->enabled_ && activeInHierarchy() && !component->enabledState_)
            component->CallEnable();
    }
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject& GameObject::AddChild(std::string name) {
    auto child = std::make_shared<GameObject>(scene_, std::move(name));
    child->parent_ = this;
    app().ActivityChanged();
    children_.push_back(child);
    app().TreeChanged();
    return *child;
}

std::vector<std::shared_ptr<GameObject>>& GameObject::SiblingList() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void GameObject::SetParent(GameObject* parent, int index) {
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // never under itself
    const bool wasActive = activeInHierarchy();
    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& s) { return s.get() == this; });
    std::shared_ptr<GameObject> self = *it;
    from.erase(it);
    parent_ = parent;
    app().ActivityChanged();
    // The whole subtree joins the new parent's scene: a child left behind would outlive the
    // scene it points to once that scene is unloaded.
    if (parent && parent->scene_ != scene_) MoveToScene(parent->scene_);
    auto& to = SiblingList();
    const auto size = static_cast<int>(to.size());
    const int at = index < 0 || index > size ? size : index;
    to.insert(to.begin() + at, self);
    app().TreeChanged();
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && app().lifecycleLive() && !destroyPending_) {
        if (nowActive) {
            PropagateActivate();
        } else {
            PropagateDeactivate(true);
        }
    }
}

void GameObject::MoveToScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->MoveToScene(scene);
}

int GameObject::GetSiblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int current = GetSiblingIndex();
    auto self = list[static_cast<std::size_t>(current)];
    list.erase(list.begin() + current);
    const int size = static_cast<int>(list.size());
    const int at = index < 0 ? 0 : (index > size ? size : index);
    list.insert(list.begin() + at, self);
    app().TreeChanged();
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ != head) continue;
        if (slash == std::string_view::npos) return child.get();
        if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

}  // namespace engine
