#include "engine/ui/selectable.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic.TryGet())
        if (auto* own = gameObject().GetComponent<Graphic>()) targetGraphic = own;
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (!interactable) {
        pointerDown_ = false;
        auto& events = app().Service<EventSystem>();
        if (events.currentSelectedGameObject() == &gameObject())
            events.SetSelectedGameObject(nullptr);
    }
    Refresh(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled();
}

SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::StateTint(SelectionState state) const {
    if (transition == Transition::None) return Color::White();
    Color c = colors.normalColor;
    switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::Refresh(bool instant) {
    Graphic* graphic = targetGraphic.TryGet();
    if (!graphic) return;
    const Color target = StateTint(currentState());
    if (target == to_ && !instant) return;
    if (instant || colors.fadeDuration <= 0.0f) {
        from_ = to_ = target;
        fade_ = colors.fadeDuration;
        graphic->SetStateTint(target);
        return;
    }
    from_ = graphic->stateTint();
    to_ = target;
    fade_ = 0.0f;
}

void Selectable::Update() {
    Refresh(false);
    Graphic* graphic = targetGraphic.TryGet();
    if (!graphic || fade_ >= colors.fadeDuration) return;
    fade_ += app().time().deltaTime;
    app().KeepFrames();  // the tint is on its way
    const float t = colors.fadeDuration > 0.0f ? std::min(1.0f, fade_ / colors.fadeDuration) : 1.0f;
    graphic->SetStateTint(Lerp(from_, to_, t));
}

void Selectable::OnEnable() {
    Refresh(true);
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = selected_ = false;
    // A switched-off control looks as authored, like one that was never touched.
    if (Graphic* graphic = targetGraphic.TryGet()) {
        from_ = to_ = StateTint(SelectionState::Normal);
        graphic->SetStateTint(to_);
    }
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    app().Service<EventSystem>().SetSelectedGameObject(&gameObject());
    Refresh(false);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pointerDown_ = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    pointerInside_ = true;
    Refresh(false);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    pointerInside_ = false;
    Refresh(false);
}

void Selectable::OnSelect() {
    selected_ = true;
    Refresh(false);
}

void Selectable::OnDeselect() {
    selected_ = false;
    Refresh(false);
}

}  // namespace engine
