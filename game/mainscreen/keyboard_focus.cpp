#include "game/mainscreen/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace quillory {

namespace {

constexpr float kRingMargin = 10.0f;
// Controls whose tops lie closer than this share a row and go left to right.
constexpr float kRowTolerance = 40.0f;

bool Within(const engine::GameObject* hit, const engine::GameObject& control) {
    for (; hit != nullptr; hit = hit->parent())
        if (hit == &control) return true;
    return false;
}

engine::InputField* FieldOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::InputField>() : nullptr;
}

// The scroll view a control sits in, if any.
engine::ScrollRect* ScrollViewOf(const engine::GameObject& control) {
    for (const engine::GameObject* o = control.parent(); o != nullptr; o = o->parent())
        if (auto* scroll = o->GetComponent<engine::ScrollRect>()) return scroll;
    return nullptr;
}

engine::Vec2 Centre(const engine::Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

std::vector<engine::Selectable*> KeyboardFocus::Reachable() {
    auto& a = app();
    auto& events = a.Service<engine::EventSystem>();
    std::vector<engine::Selectable*> found;
    for (auto* control : a.FindObjectsOfType<engine::Selectable>()) {
        engine::GameObject& object = control->gameObject();
        if (!object.activeInHierarchy() || !control->IsInteractable()) continue;
        auto* rect = object.GetComponent<engine::RectTransform>();
        if (!rect || !rect->canvas()) continue;
        const engine::Vec2 centre = Centre(rect->CanvasRect());
        // A row scrolled out of its list is still in reach when the list itself is in
        // front: the ring scrolls it into view when it gets there.
        if (engine::ScrollRect* scroll = ScrollViewOf(object);
            scroll && !scroll->ViewportRect().Contains(centre)) {
            if (Within(events.RaycastTop(Centre(scroll->ViewportRect())), scroll->gameObject()))
                found.push_back(control);
            continue;
        }
        const engine::Vec2 size = rect->canvas()->size();
        if (centre.x < 0 || centre.y < 0 || centre.x > size.x || centre.y > size.y) continue;
        // Covered by a screen, a veil or a card on top: not on the screen in front.
        if (!Within(events.RaycastTop(centre), object)) continue;
        found.push_back(control);
    }
    std::stable_sort(found.begin(), found.end(), [](engine::Selectable* x, engine::Selectable* y) {
        const engine::Rect a = x->gameObject().GetComponent<engine::RectTransform>()->CanvasRect();
        const engine::Rect b = y->gameObject().GetComponent<engine::RectTransform>()->CanvasRect();
        if (std::fabs(a.y - b.y) > kRowTolerance) return a.y < b.y;
        return a.x < b.x;
    });
    return found;
}

void KeyboardFocus::Move(int step) {
    const auto controls = Reachable();
    engine::GameObject* previous = focused_.TryGet();
    if (controls.empty()) {
        focused_ = nullptr;
        return;
    }
    const int count = static_cast<int>(controls.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (&controls[static_cast<std::size_t>(i)]->gameObject() == previous) at = i;
    const int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    engine::GameObject& chosen = controls[static_cast<std::size_t>(next)]->gameObject();
    focused_ = &chosen;
    if (engine::ScrollRect* scroll = ScrollViewOf(chosen))
        scroll->ScrollIntoView(*chosen.GetComponent<engine::RectTransform>());
    auto& events = app().Service<engine::EventSystem>();
    // The wait field takes the keys while it is in the ring; leaving it ends the edit.
    if (FieldOf(&chosen))
        events.SetSelectedGameObject(&chosen);
    else if (FieldOf(previous) && events.currentSelectedGameObject() == previous)
        events.SetSelectedGameObject(nullptr);
}

void KeyboardFocus::PlaceRing() {
    engine::GameObject* ringObject = ring.TryGet();
    if (!ringObject) return;
    engine::GameObject* target = focused_.TryGet();
    auto* rect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !target->activeInHierarchy()) {
        ringObject->SetActive(false);
        return;
    }
    const engine::Rect r = rect->CanvasRect();
    auto* own = ringObject->GetComponent<engine::RectTransform>();
    own->SetSize({r.w + 2 * kRingMargin, r.h + 2 * kRingMargin});
    ringObject->transform().position = {r.x - kRingMargin, -(r.y - kRingMargin)};
    ringObject->SetActive(true);
    ringObject->SetAsLastSibling();
}

void KeyboardFocus::Update() {
    auto& input = app().Service<engine::Input>();
    engine::GameObject* current = focused_.TryGet();
    engine::InputField* field = FieldOf(current);
    const bool editing = field && field->isFocused();
    if (input.GetKeyDown(engine::Key::Tab) || input.GetKeyDown(engine::Key::Down) ||
        (!editing && input.GetKeyDown(engine::Key::Right))) {
        Move(1);
    } else if (input.GetKeyDown(engine::Key::BackTab) || input.GetKeyDown(engine::Key::Up) ||
               (!editing && input.GetKeyDown(engine::Key::Left))) {
        Move(-1);
    } else if (current && !field &&
               (input.GetKeyDown(engine::Key::Enter) || input.GetKeyDown(engine::Key::Space))) {
        // Only a control still on the screen in front is pressed.
        const auto controls = Reachable();
        const bool reachable = std::any_of(controls.begin(), controls.end(),
                                           [&](auto* c) { return &c->gameObject() == current; });
        if (auto* button = current->GetComponent<engine::Button>(); button && reachable)
            button->Press();
    }
    // A control that left the front (its screen closed, it turned off) leaves the ring empty;
    // the next Tab starts from the first control again.
    if (engine::GameObject* now = focused_.TryGet()) {
        auto* selectable = now->GetComponent<engine::Selectable>();
        if (!now->activeInHierarchy() || !selectable || !selectable->IsInteractable())
            focused_ = nullptr;
    }
    PlaceRing();
    // With no control in the ring only a key can start anything.
    if (!focused_.TryGet()) SleepUntil(input.keysPressed());
}

}  // namespace quillory
