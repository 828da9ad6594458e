#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/component_cast.h"
#include "engine/core/frame_view.h"
#include "engine/platform/text_layout.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_mask.h"

namespace engine {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w);
    const float y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

float CanvasScaler::ScaleFor(Vec2 output) const {
    if (output.x <= 0 || output.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    if (worked_ && worked_->output == output && worked_->reference == referenceResolution &&
        worked_->match == matchWidthOrHeight)
        return worked_->scale;
    const float byWidth = std::log(output.x / referenceResolution.x);
    const float byHeight = std::log(output.y / referenceResolution.y);
    const float scale = std::exp(Lerp(byWidth, byHeight, matchWidthOrHeight));
    worked_ = Worked{output, referenceResolution, matchWidthOrHeight, scale};
    return scale;
}

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (passId_ != 0) {
        OnDisable();
        OnEnable();
    }
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(app().Service<FrameView>().outputSize()) : 1.0f;
}

Vec2 Canvas::size() const {
    const Vec2 output = app().Service<FrameView>().outputSize();
    const float scale = scaleFactor();
    return {output.x / scale, output.y / scale};
}

Vec2 Canvas::PixelsToCanvas(Vec2 pixels) const {
    const float scale = scaleFactor();
    return {pixels.x / scale, pixels.y / scale};
}

Vec2 Canvas::CanvasToPixels(Vec2 point) const {
    return point * scaleFactor();
}

Placement Canvas::RootPlacement() const {
    const Vec2 s = size();
    return {s * 0.5f, 0.0f, {1.0f, 1.0f}, s, {0.5f, 0.5f}};
}

bool Canvas::IsNested() const {
    const GameObject* parent = gameObject().parent();
    return parent && parent->GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
    if (IsNested()) return;
    passId_ = app().Service<RenderPasses>().Add(kPassOrderBase + sortingOrder_,
                                                [this](Renderer& renderer) { Draw(renderer); });
    app().Service<EventSystem>().AddCanvas(this);
}

void Canvas::OnDisable() {
    if (passId_ == 0) return;
    app().Service<RenderPasses>().Remove(passId_);
    app().Service<EventSystem>().RemoveCanvas(this);
    passId_ = 0;
}

void Canvas::Walk(GameObject& object, const Placement& parent, int clip, bool root) {
    RectTransform* rect = nullptr;
    const RectMask* mask = nullptr;
    const LayoutGroup* layout = nullptr;
    const Outline* outline = nullptr;
    const std::size_t first = frame_.graphics.size();
    for (const auto& c : object.components()) {
        Component* component = c.get();
        if (auto* r = ComponentCast<RectTransform>(component)) {
            rect = r;
            continue;
        }
        if (!component->isActiveAndEnabled()) continue;
        if (auto* g = ComponentCast<Graphic>(component)) {
            frame_.graphics.push_back(g);
        } else if (auto* l = ComponentCast<const LayoutGroup>(component)) {
            if (!layout) layout = l;
        } else if (auto* o = ComponentCast<const Outline>(component)) {
            outline = o;
        } else if (auto* m = ComponentCast<const RectMask>(component)) {
            mask = m;
        }
    }
    if (!rect) frame_.graphics.resize(first);  // graphics need a rectangle to draw in
    if (layout && layout->fitContent && rect && !root) FitToContent(object, parent.size);
    const Placement placement = root ? RootPlacement() : (rect ? parent.Child(*rect) : parent);
    if (rect)
        frame_.elements.push_back(
            {&object, placement, clip, outline, first, frame_.graphics.size() - first});
    if (layout) layout->Arrange(placement.size);
    int childClip = clip;
    if (mask && rect) {
        Rect bounds = placement.Bounds();
        if (clip >= 0) bounds = Intersect(frame_.clips[static_cast<std::size_t>(clip)], bounds);
        frame_.clips.push_back(bounds);
        childClip = static_cast<int>(frame_.clips.size()) - 1;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child->activeSelf()) Walk(*child, placement, childClip, false);
    }
}

const UiFrame& Canvas::Collect() {
    frame_.elements.clear();
    frame_.clips.clear();
    frame_.graphics.clear();
    if (gameObject().activeInHierarchy()) Walk(gameObject(), RootPlacement(), -1, true);
    return frame_;
}

void Canvas::Draw(Renderer& renderer) {
    Collect();
    const UiDrawContext context{renderer, dynamic_cast<TextRenderer*>(&renderer), scaleFactor(),
                                app().Service<FrameView>().outputSize().y};
    // What lies wholly off the canvas or outside its scroll view is not drawn at all: the
    // closed screens waiting beside the canvas and the rows scrolled away cost nothing.
    const Vec2 extent = size();
    constexpr float kMargin = 8.0f;  // outlines and anti-aliased edges
    const Rect canvasArea{-kMargin, -kMargin, extent.x + 2 * kMargin, extent.y + 2 * kMargin};
    auto visible = [&](const UiElement& element) {
        Rect area = canvasArea;
        if (element.clip >= 0) {
            // A scroll view beside the canvas clips to a rectangle nobody sees.
            const Rect& c = frame_.clips[static_cast<std::size_t>(element.clip)];
            area = Intersect(canvasArea,
                             {c.x - kMargin, c.y - kMargin, c.w + 2 * kMargin, c.h + 2 * kMargin});
            if (area.w <= 0.0f || area.h <= 0.0f) return false;
        }
        const Rect b = element.placement.Bounds();
        return b.x < area.x + area.w && b.x + b.w > area.x && b.y < area.y + area.h &&
               b.y + b.h > area.y;
    };
    // Nothing under an opaque plain rectangle that covers the whole canvas (a splash, a full
    // screen) can be seen: drawing starts with the top-most such cover.
    std::size_t first = 0;
    for (std::size_t e = frame_.elements.size(); e-- > 0;) {
        const UiElement& element = frame_.elements[e];
        if (element.graphicCount == 0 || element.clip >= 0) continue;
        const Rect b = element.placement.Bounds();
        if (b.x > 0 || b.y > 0 || b.x + b.w < extent.x || b.y + b.h < extent.y) continue;
        if (element.placement.rotation != 0.0f) continue;
        const auto* image = dynamic_cast<const Image*>(frame_.graphics[element.firstGraphic]);
        if (image && !image->sprite && image->drawColor().a >= 1.0f) {
            first = e;
            break;
        }
    }
    int current = -1;
    for (std::size_t e = first; e < frame_.elements.size(); ++e) {
        const UiElement& element = frame_.elements[e];
        if (element.graphicCount == 0) continue;
        bool anyBeyondRect = false;
        for (std::size_t i = 0; i < element.graphicCount; ++i)
            anyBeyondRect |= frame_.graphics[element.firstGraphic + i]->DrawsBeyondRect();
        if (!anyBeyondRect && !visible(element)) continue;
        if (element.clip != current) {
            if (current >= 0) renderer.PopClip();
            if (element.clip >= 0)
                renderer.PushClip(
                    ToPixels(context, frame_.clips[static_cast<std::size_t>(element.clip)]));
            current = element.clip;
        }
        for (std::size_t i = 0; i < element.graphicCount; ++i)
            frame_.graphics[element.firstGraphic + i]->Draw(context, element.placement,
                                                            element.outline);
    }
    if (current >= 0) renderer.PopClip();
}

GameObject* Canvas::Raycast(Vec2 point) {
    Collect();
    for (auto e = frame_.elements.rbegin(); e != frame_.elements.rend(); ++e) {
        if (e->clip >= 0 && !frame_.clips[static_cast<std::size_t>(e->clip)].Contains(point))
            continue;
        for (std::size_t i = e->graphicCount; i-- > 0;) {
            const Graphic* g = frame_.graphics[e->firstGraphic + i];
            if (g->raycastTarget && g->Raycast(e->placement, point)) return e->object;
        }
    }
    return nullptr;
}

}  // namespace engine
