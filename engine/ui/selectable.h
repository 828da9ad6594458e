#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

enum class Transition { None, ColorTint };

// The tints of a control's states. They multiply its target graphic's colour when drawn.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds of game time
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// A control the player can press: it follows the pointer over it and the event system's
// selection, and tints its target graphic (its own object's graphic unless set) by state.
// States by priority: disabled (not interactable), pressed (down and over it), selected,
// highlighted (a mouse over it), normal.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Ref<Graphic> targetGraphic;

    // The tints, and whether it tints at all; a change shows at once (fading when it has a
    // fade), as the state changes do: an idle control runs nothing per frame.
    Transition transition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, enabled and on an active object: whether it reacts at all.
    bool IsInteractable() const;
    SelectionState currentState() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // One frame of a running fade; false when the tint is at rest.
    bool StepTint();
    // Moves the tint towards the current state's, at once or over the fade duration.
    void Refresh(bool instant);

private:
    Color StateTint(SelectionState state) const;

    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
    Color from_ = Color::White();
    Color to_ = Color::White();
    float fade_ = 0.0f;  // seconds into the current fade
};

}  // namespace engine
