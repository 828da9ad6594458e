#include "engine/ui/event_system.h"

#include <algorithm>
#include <exception>

#include "engine/core/app.h"
#include "engine/core/component_cast.h"
#include "engine/platform/input.h"
#include "engine/ui/back_key_target.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// The object itself or its nearest ancestor with an active and enabled receiver of I.
template <class I>
GameObject* FindReceiver(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        for (const auto& c : o->components())
            if (ComponentCast<I>(c.get()) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

std::vector<GameObject*> Chain(GameObject* leaf) {
    std::vector<GameObject*> chain;
    for (GameObject* o = leaf; o; o = o->parent()) chain.push_back(o);
    return chain;
}

std::weak_ptr<GameObject> Weak(GameObject* object) {
    return object ? object->weak_from_this() : std::weak_ptr<GameObject>{};
}

}  // namespace

// Calls every active and enabled receiver of I on the object. A failing receiver is
// reported and the others still hear of it, as with any guarded step.
template <class I, class Call>
static void Send(App& app, GameObject* object, Call&& call) {
    if (!object) return;
    const auto components = object->components();
    for (const auto& c : components) {
        auto* receiver = ComponentCast<I>(c.get());
        if (!receiver || !c->isActiveAndEnabled()) continue;
        try {
            call(*receiver);
        } catch (const std::exception& e) {
            app.log().Warning("UI event on " + object->name() + " failed: " + e.what());
        }
    }
}

EventSystem::EventSystem(App& app) : app_(app) {
    app.AddSystem(Phase::Input, [this] { Process(); });
}

void EventSystem::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

std::vector<Canvas*> EventSystem::canvases() const {
    auto sorted = canvases_;
    std::sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->passId() < b->passId();
    });
    return sorted;
}

GameObject* EventSystem::RaycastPixels(Vec2 pixels) {
    const auto sorted = canvases();
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        Canvas* canvas = *it;
        if (GameObject* hit = canvas->Raycast(canvas->PointToSpace(canvas->PixelsToCanvas(pixels))))
            return hit;
    }
    return nullptr;
}

GameObject* EventSystem::RaycastTop(Vec2 canvasPoint) {
    const Canvas* first = app_.FindObjectOfType<Canvas>();
    return first ? RaycastPixels(first->CanvasToPixels(canvasPoint)) : nullptr;
}

float EventSystem::PixelsPerUnit() const {
    const Canvas* first = app_.FindObjectOfType<Canvas>();
    return first ? first->scaleFactor() : 1.0f;
}

GameObject* EventSystem::currentSelectedGameObject() const {
    return selected_.lock().get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    auto old = selected_.lock();
    if (old.get() == object) return;
    selected_ = Weak(object);
    Send<IDeselectHandler>(app_, old.get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    Send<ISelectHandler>(app_, object, [](ISelectHandler& h) { h.OnSelect(); });
}

PointerEvent EventSystem::EventFor(int id, const Pointer& pointer) const {
    PointerEvent event;
    event.pointerId = id;
    event.position = pointer.position;
    event.pressPosition = pointer.pressPosition;
    event.touch = pointer.touch;
    return event;
}

void EventSystem::Hover(int id, Pointer& pointer, GameObject* hit) {
    const auto now = Chain(hit);
    std::vector<std::shared_ptr<GameObject>> before;
    for (const auto& weak : pointer.hovered)
        if (auto o = weak.lock()) before.push_back(o);
    pointer.hovered.clear();
    for (GameObject* o : now) pointer.hovered.push_back(Weak(o));
    const PointerEvent event = EventFor(id, pointer);
    for (const auto& o : before)
        if (std::find(now.begin(), now.end(), o.get()) == now.end())
            Send<IPointerExitHandler>(app_, o.get(),
                                      [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        const bool wasIn =
            std::any_of(before.begin(), before.end(), [&](auto& o) { return o.get() == *it; });
        if (!wasIn)
            Send<IPointerEnterHandler>(app_, *it,
                                       [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
    }
}

void EventSystem::Press(int id, Pointer& pointer) {
    GameObject* hit = RaycastPixels(pointer.position);
    Hover(id, pointer, hit);
    pointer.down = true;
    pointer.dragging = false;
    pointer.pressPosition = pointer.position;
    if (FindReceiver<ISelectHandler>(hit) != currentSelectedGameObject())
        SetSelectedGameObject(nullptr);
    GameObject* press = FindReceiver<IPointerDownHandler>(hit);
    GameObject* click = FindReceiver<IPointerClickHandler>(hit);
    pointer.press = Weak(press ? press : click);
    pointer.click = Weak(click);
    pointer.drag = Weak(FindReceiver<IDragHandler>(hit));
    const PointerEvent event = EventFor(id, pointer);
    Send<IPointerDownHandler>(app_, press, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::Move(int id, Pointer& pointer, Vec2 position) {
    const Vec2 delta = position - pointer.position;
    pointer.position = position;
    Hover(id, pointer, RaycastPixels(position));
    if (!pointer.down) return;
    auto drag = pointer.drag.lock();
    if (!drag) return;
    PointerEvent event = EventFor(id, pointer);
    event.delta = delta;
    if (!pointer.dragging &&
        (position - pointer.pressPosition).Length() >= dragThreshold * PixelsPerUnit()) {
        pointer.dragging = true;
        Send<IBeginDragHandler>(app_, drag.get(),
                                [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
        // A drag is not a press of the button it started on.
        auto press = pointer.press.lock();
        if (press && press != drag)
            Send<IPointerUpHandler>(app_, press.get(),
                                    [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
        pointer.press.reset();
        pointer.click.reset();
    }
    if (pointer.dragging)
        Send<IDragHandler>(app_, drag.get(), [&](IDragHandler& h) { h.OnDrag(event); });
}

void EventSystem::Release(int id, Pointer& pointer) {
    if (!pointer.down) return;
    GameObject* hit = RaycastPixels(pointer.position);
    const PointerEvent event = EventFor(id, pointer);
    auto press = pointer.press.lock();
    auto click = pointer.click.lock();
    auto drag = pointer.drag.lock();
    const bool dragging = pointer.dragging;
    pointer.down = pointer.dragging = false;
    pointer.press.reset();
    pointer.click.reset();
    pointer.drag.reset();
    Send<IPointerUpHandler>(app_, press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (click && FindReceiver<IPointerClickHandler>(hit) == click.get())
        Send<IPointerClickHandler>(app_, click.get(),
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    if (dragging && drag)
        Send<IEndDragHandler>(app_, drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(event); });
}

void EventSystem::BackKey(Input& input) {
    if (!input.GetKeyDown(Key::Escape)) return;
    const Canvas* first = app_.FindObjectOfType<Canvas>();
    if (!first) return;
    for (GameObject* o = RaycastTop(first->size() * 0.5f); o; o = o->parent()) {
        auto* target = o->GetComponent<BackKeyTarget>();
        if (!target || !target->isActiveAndEnabled() || !target->onBack) continue;
        input.UseKey(Key::Escape);
        try {
            target->onBack();
        } catch (const std::exception& e) {
            app_.log().Warning("back key on " + o->name() + " failed: " + e.what());
        }
        return;
    }
}

void EventSystem::Process() {
    Input& input = app_.Service<Input>();
    BackKey(input);
    if (input.touchCount() > 0) {
        for (int i = 0; i < input.touchCount(); ++i) {
            const Touch& touch = input.GetTouch(i);
            Pointer& pointer = pointers_[touch.fingerId];
            pointer.touch = true;
            // A finger that came and went between two frames still taps.
            const bool began = touch.phase == TouchPhase::Began ||
                               (touch.phase == TouchPhase::Ended && !pointer.down);
            if (began) {
                pointer.position = touch.position;
                Press(touch.fingerId, pointer);
            } else if (touch.phase != TouchPhase::Stationary &&
                       touch.position != pointer.position) {
                Move(touch.fingerId, pointer, touch.position);
            }
            if (touch.phase == TouchPhase::Ended) {
                Release(touch.fingerId, pointer);
                Hover(touch.fingerId, pointer, nullptr);
                pointers_.erase(touch.fingerId);
            }
        }
        return;
    }
    Pointer& mouse = pointers_[-1];
    const Vec2 position = input.mousePosition();
    if (!mouseSeen_ || position != lastMouse_) Move(-1, mouse, position);
    mouseSeen_ = true;
    lastMouse_ = position;
    if (input.GetMouseButtonDown(0)) Press(-1, mouse);
    if (input.GetMouseButtonUp(0)) Release(-1, mouse);
    if (input.wheel() != 0.0f) {
        PointerEvent event = EventFor(-1, mouse);
        event.scrollDelta = input.wheel();
        Send<IScrollHandler>(app_, FindReceiver<IScrollHandler>(RaycastPixels(position)),
                             [&](IScrollHandler& h) { h.OnScroll(event); });
    }
}

}  // namespace engine
