#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/ui/alignment.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

// Scenes' UI written in code:
//
//     auto canvas = ui::Node(scene, "Canvas").Canvas();
//     ui::Node(canvas, "Play")
//         .Anchor(ui::anchor::Bottom).Size(400, 140).Pos(0, 300)
//         .Image("sprites/ui/pill_button.svg", coral)
//         .Button([&] { ... })
//         .Child("Label").Fill().Text("Play", 48, Color::White());
//
// Every Node is a GameObject with a RectTransform; each call sets something on it and
// returns the same Node, except Child (a new Node under it) and Content (a scroll view's).
// Positions are canvas units with y up from the anchors (see rect_transform.h).
namespace engine::ui {

struct Anchors {
    Vec2 min;
    Vec2 max;
};

namespace anchor {
inline constexpr Anchors TopLeft{{0.0f, 1.0f}, {0.0f, 1.0f}};
inline constexpr Anchors Top{{0.5f, 1.0f}, {0.5f, 1.0f}};
inline constexpr Anchors TopRight{{1.0f, 1.0f}, {1.0f, 1.0f}};
inline constexpr Anchors Left{{0.0f, 0.5f}, {0.0f, 0.5f}};
inline constexpr Anchors Center{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchors Right{{1.0f, 0.5f}, {1.0f, 0.5f}};
inline constexpr Anchors BottomLeft{{0.0f, 0.0f}, {0.0f, 0.0f}};
inline constexpr Anchors Bottom{{0.5f, 0.0f}, {0.5f, 0.0f}};
inline constexpr Anchors BottomRight{{1.0f, 0.0f}, {1.0f, 0.0f}};
// Across the parent's width at its top, middle or bottom; Size's width is then the extra.
inline constexpr Anchors StretchTop{{0.0f, 1.0f}, {1.0f, 1.0f}};
inline constexpr Anchors StretchMiddle{{0.0f, 0.5f}, {1.0f, 0.5f}};
inline constexpr Anchors StretchBottom{{0.0f, 0.0f}, {1.0f, 0.0f}};
inline constexpr Anchors Stretch{{0.0f, 0.0f}, {1.0f, 1.0f}};
}  // namespace anchor

// The colour labels get unless told otherwise.
inline constexpr Color kDefaultTextColor{0.196f, 0.196f, 0.196f, 1.0f};

class Node {
public:
    // A new child at the end of parent's children, or a new root of the scene.
    Node(GameObject& parent, std::string name);
    Node(Scene& scene, std::string name);
    // An object that exists already; it gets a RectTransform if it has none.
    explicit Node(GameObject& object);

    GameObject& object() const { return *object_; }
    operator GameObject&() const { return *object_; }  // NOLINT: a Node is its object
    RectTransform& rect() const { return *rect_; }
    Node Child(std::string name) const;

    // Where it is.
    Node& Anchor(Anchors anchors);
    Node& Anchor(Vec2 min, Vec2 max);
    Node& Pivot(float x, float y);
    Node& Size(float width, float height);
    Node& Pos(float x, float y);
    // Fills the parent, inset by these distances.
    Node& Fill(float left = 0.0f, float top = 0.0f, float right = 0.0f, float bottom = 0.0f);
    Node& Scale(float scale);
    Node& Rotate(float degreesCounterClockwise);
    Node& Active(bool active);
    Node& Tag(std::string tag);

    // What it is.
    Node& Canvas(int sortingOrder = 0, float matchWidthOrHeight = 0.0f);
    Node& Image(const std::string& spritePath, Color color = Color::White());
    Node& Image(Sprite sprite, Color color = Color::White());
    Node& Image(Color color);  // a filled rectangle
    Node& PreserveAspect(bool on = true);
    Node& KeepEnds(bool on = true);  // a pill's round ends at any width (Image::keepEnds)
    Node& RaycastTarget(bool on);
    Node& AlphaHitThreshold(float threshold);
    Node& Text(std::string text, int fontSize, Color color = kDefaultTextColor,
               TextAnchor alignment = TextAnchor::MiddleCenter);
    Node& Bold();
    Node& Wrap(bool on);
    Node& Overflow(bool on = true);
    Node& LineSpacing(float spacing);
    Node& Outline(Color color, Vec2 distance = {2.0f, -2.0f});

    // Controls. Button and InputField use the graphic on this object as their target
    // (InputField adds a white image when there is none).
    Node& Button(std::function<void()> onClick = {});
    Node& InputField(std::string placeholder, int fontSize, Color textColor = kDefaultTextColor,
                     Color placeholderColor = {0.196f, 0.196f, 0.196f, 0.5f});
    Node& OnEndEdit(std::function<void(const std::string&)> listener);
    Node& CharacterLimit(int limit);
    Node& Interactable(bool on);
    Node& Colors(const ColorBlock& colors);
    Node& NoTransition();
    // A button that only keeps taps away from what lies below (a veil, a sheet's card): the
    // keyboard's ring passes over it.
    Node& NoKeyboardStop();
    // What a screen reader calls it where its texts do not say (a picture-only button).
    Node& ReaderLabel(std::string label);

    // Layout of the children.
    Node& Vertical(float spacing, Padding padding = {},
                   TextAnchor alignment = TextAnchor::UpperCenter);
    Node& Horizontal(float spacing, Padding padding = {},
                     TextAnchor alignment = TextAnchor::MiddleLeft);
    Node& Grid(Vec2 cellSize, Vec2 spacing, int columns = 0);  // 0 columns: as many as fit
    Node& ControlChildSize(bool width, bool height);
    Node& FitContent();

    // A scroll view: children "Viewport" (filling it, masked, catching drags) and
    // "Viewport/Content" (across the top, growing downwards). Content() is where items go.
    Node& ScrollRect(bool horizontal, bool vertical);
    Node Content() const;
    Node& Mask();

    // Anything else.
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object_->AddComponent<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& Get() const;
    template <class T, class Fn>
    Node& With(Fn&& configure) {
        configure(Get<T>());
        return *this;
    }

private:
    template <class T>
    T& Ensure();

    GameObject* object_;
    RectTransform* rect_;
};

template <class T>
T& Node::Get() const {
    if (T* found = object_->GetComponent<T>()) return *found;
    throw std::logic_error("ui::Node " + object_->name() + " has no such component");
}

template <class T>
T& Node::Ensure() {
    if (T* found = object_->GetComponent<T>()) return *found;
    return object_->AddComponent<T>();
}

}  // namespace engine::ui
