#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/screen_space.h"

namespace engine {

class Graphic;
class Outline;

// How many output pixels a canvas unit takes. The canvas is fitted to the output by width
// (match 0), by height (match 1) or in between, on a log scale:
//   scale = exp(lerp(log(w / refW), log(h / refH), match))
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    float ScaleFor(Vec2 outputPixels) const;

private:
    // The last answer and what it was worked out from: asked many times a frame, it changes
    // only with the output or these settings.
    struct Worked {
        Vec2 output;
        Vec2 reference;
        float match = 0.0f;
        float scale = 1.0f;
    };
    mutable std::optional<Worked> worked_;
};

// One object of a canvas as it is drawn this frame.
struct UiElement {
    GameObject* object = nullptr;
    Placement placement;
    int clip = -1;  // index into UiFrame::clips; -1: not clipped
    const Outline* outline = nullptr;
    std::size_t firstGraphic = 0;
    std::size_t graphicCount = 0;
};

// A canvas laid out and listed in drawing order (later elements lie on top).
struct UiFrame {
    std::vector<UiElement> elements;
    std::vector<Rect> clips;  // canvas rectangles, y up
    std::vector<Graphic*> graphics;
};

// The root of a scene's UI. It fills the output, scaled by its CanvasScaler (1 without one),
// and draws its tree as a render pass above the world: order 1000 + sortingOrder. Within a
// canvas, later siblings draw over earlier ones and children over their parents. Canvases
// inside canvases are drawn as part of the outer one.
// A screen-space root: the world camera leaves its tree (and any burst in it) to the canvas.
class Canvas final : public Component, public ScreenSpaceRoot {
public:
    static constexpr int kPassOrderBase = 1000;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // Output pixels per canvas unit, and the canvas's size in canvas units, for the output
    // size in the app's FrameView.
    float scaleFactor() const;
    Vec2 size() const;
    // Between output pixels and canvas points (both from the top left, y down).
    Vec2 PixelsToCanvas(Vec2 pixels) const;
    Vec2 CanvasToPixels(Vec2 point) const;
    // Canvas points and the y-up canvas space of placements.
    Vec2 PointToSpace(Vec2 point) const { return {point.x, size().y - point.y}; }

    Placement RootPlacement() const;
    // Runs the layout groups and lists what is drawn, in order.
    const UiFrame& Collect();
    void Draw(Renderer& renderer);
    // The top-most object under a canvas point (y up) whose graphic catches hits.
    GameObject* Raycast(Vec2 canvasSpacePoint);

    // For ordering canvases of the same sorting order: the later one lies on top.
    int passId() const { return passId_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsNested() const;
    void Walk(GameObject& object, const Placement& parent, int clip, bool root);

    int sortingOrder_ = 0;
    int passId_ = 0;
    UiFrame frame_;
};

}  // namespace engine
