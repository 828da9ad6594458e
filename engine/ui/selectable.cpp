#include "engine/ui/selectable.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen_reader.h"
#include "engine/ui/event_system.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic.TryGet())
        if (auto* own = gameObject().GetComponent<Graphic>()) targetGraphic = own;
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    app().Service<ScreenReader>().Changed();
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
    if (transition_ == Transition::None) return Color::White();
    Color c = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
    }
    const float m = colors_.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::Refresh(bool instant) {
    Graphic* graphic = targetGraphic.TryGet();
    if (!graphic) return;
    const Color target = StateTint(currentState());
    if (target == to_ && !instant) return;
    if (instant || colors_.fadeDuration <= 0.0f) {
        from_ = to_ = target;
        fade_ = colors_.fadeDuration;
        graphic->SetStateTint(target);
        return;
    }
    from_ = graphic->stateTint();
    to_ = target;
    fade_ = 0.0f;
    SetUpdating(true);  // the fade runs in Update
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    if (isActiveAndEnabled()) Refresh(false);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    if (isActiveAndEnabled()) Refresh(false);
}

void Selectable::Update() {
    // At rest: every change of state refreshes the tint itself, and one that fades wakes
    // this again.
    if (!StepTint()) SetUpdating(false);
}

bool Selectable::StepTint() {
    Refresh(false);
    Graphic* graphic = targetGraphic.TryGet();
    if (!graphic || fade_ >= colors_.fadeDuration) return false;
    fade_ += app().time().deltaTime;
    app().KeepFrames();  // the tint is on its way
    const float t =
        colors_.fadeDuration > 0.0f ? std::min(1.0f, fade_ / colors_.fadeDuration) : 1.0f;
    graphic->SetStateTint(Lerp(from_, to_, t));
    return true;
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
