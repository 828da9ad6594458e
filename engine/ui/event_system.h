#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class App;
class Canvas;
class Input;
class GameObject;

// Turns the player's pointers into UI events, an App service that runs in Phase::Input.
// The mouse's primary button and every finger are pointers; while a finger is down the
// mouse is ignored, so a tap that the platform also reports as a mouse click counts once.
// Each pointer hits the top-most graphic that catches hits (canvases by sorting order, then
// the later one; within a canvas the last drawn), skipping inactive objects, disabled
// components, graphics with raycastTarget off, transparent pixels of images with an alpha
// threshold, and whatever a mask cuts away. Events go to the object hit or its nearest
// ancestor with a receiver:
//   enter / exit  to every object whose subtree the pointer comes into or leaves
//   down, up      up goes to whoever got the down; a lifted finger then exits
//   click         down and up on the same receiver without a drag in between
//   begin drag, drag, end drag   once the pointer moved past dragThreshold while down
//   scroll        the mouse wheel, to the receiver under the mouse
// The back key goes first to the BackKeyTarget of the screen in front, if it has one.
class EventSystem {
public:
    explicit EventSystem(App& app);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Canvas units a pointer must move while down before it drags.
    float dragThreshold = 20.0f;

    // One frame of pointer input (called by the app in Phase::Input).
    void Process();

    // The top-most object hit at a canvas point (canvas units from the top left, y down, of
    // the first canvas in the scenes), or nullptr. The object is the one whose graphic was
    // hit: a label on a button answers with the label.
    GameObject* RaycastTop(Vec2 canvasPoint);
    // The same at a point in output pixels.
    GameObject* RaycastPixels(Vec2 pixels);

    GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* object);

    // Canvases register themselves while enabled.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Top-most last.
    std::vector<Canvas*> canvases() const;

private:
    struct Pointer {
        bool touch = false;
        Vec2 position;
        Vec2 pressPosition;
        std::vector<std::weak_ptr<GameObject>> hovered;  // the hit object and its ancestors
        std::weak_ptr<GameObject> press;                 // got the down
        std::weak_ptr<GameObject> click;                 // would get the click
        std::weak_ptr<GameObject> drag;
        bool down = false;
        bool dragging = false;
    };

    void BackKey(Input& input);
    void Hover(int id, Pointer& pointer, GameObject* hit);
    void Press(int id, Pointer& pointer);
    void Move(int id, Pointer& pointer, Vec2 position);
    void Release(int id, Pointer& pointer);
    PointerEvent EventFor(int id, const Pointer& pointer) const;
    float PixelsPerUnit() const;

    App& app_;
    std::vector<Canvas*> canvases_;
    std::map<int, Pointer> pointers_;
    std::weak_ptr<GameObject> selected_;
    Vec2 lastMouse_;
    bool mouseSeen_ = false;
};

}  // namespace engine
