#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/platform/input.h"

namespace engine {

class GameObject;
class ScrollRect;

// Plays a screen without a pointer. Tab and Shift+Tab move a ring through the stops of the
// screen on top — its controls (those a tap at their centre would reach), and the objects a
// KeyboardStop makes stops — in reading order; the arrow keys move it to the nearest stop that
// way. Enter or Space presses the control in the ring, and holding the key holds a finger on
// it (a long press). On a text field the ring selects it, so typing goes in and Enter submits
// as the field always does; while it is being edited, Left, Right, Home and End move in the
// text instead. A stop of the ring takes the keys its KeyboardStop answers.
//
// A list that scrolls, when it is in front: Up and Down scroll it a line (unless the ring is on
// a control in it with another above or below), Page Up and Page Down a page, Home and End to
// its ends; a control the ring comes to scrolls into view, and one that the keys scroll out of
// sight leaves the ring. Escape stays the back key.
//
// On the canvas object; the ring is an object of that canvas, sized round the stop each frame.
class KeyboardFocus : public Component {
public:
    Ref<GameObject> ring;  // set in the scene: drawn over everything

    void Update() override;
    // The object in the ring, or nullptr.
    GameObject* focused() const { return focused_.TryGet(); }

    // One stop of the ring: the object and the rectangle the ring goes round, in canvas
    // points (top left, y down).
    struct Stop {
        GameObject* object = nullptr;
        Rect rect;
    };
    // The stops of the screen in front, in reading order.
    std::vector<Stop> Reachable();
    // Where an object lies on the screen in front (canvas points), or nothing where it is off
    // the canvas or under something else. A control must be what a tap at its centre hits.
    std::optional<Rect> FrontRect(GameObject& object, bool control);
    // Puts the ring on an object (nullptr: empties it), as Tab would.
    void Focus(GameObject* object);
    // Puts the ring on a stop and presses it, as Enter would (a press, never a hold).
    void Activate(GameObject& object);
    // The list that scrolls on the screen in front, if any.
    ScrollRect* ScrollViewInFront();

private:
    void SetFocus(GameObject* object);
    // The stop in the ring left play by itself: the ring empties, and the next Tab goes on
    // from where it was.
    void Leave();
    // Something else lies over the middle of a stop on the canvas.
    bool Covered(GameObject& object);
    // A text field other than the stop in the ring is being edited (tapped): Enter and Space
    // are its keys then, not the ring's.
    bool EditingElsewhere(const GameObject* current);
    void Move(int step);
    // To the nearest stop in a direction (canvas points, y down); false when there is none.
    bool MoveToward(Vec2 direction);
    bool OfferKeys(const Input& input);
    void Press(Key key);
    void EndHold();
    bool ScrollKeys(const Input& input, bool editing);
    void PlaceRing();
    std::optional<Rect> RectOf(GameObject& object);

    Ref<GameObject> focused_;
    std::optional<Key> holding_;  // Enter or Space held on the control in the ring
    std::optional<Rect> left_;    // where the leaf plucked from the ring was
};

}  // namespace engine
