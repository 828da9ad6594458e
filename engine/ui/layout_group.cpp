#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject().children())
        if (child->activeSelf())
            if (auto* rect = child->GetComponent<RectTransform>()) out.push_back(rect);
    return out;
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size) {
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    child.SetAnchoredPosition(
        {topLeft.x + child.pivot.x * size.x, -(topLeft.y + (1.0f - child.pivot.y) * size.y)});
}

void LayoutGroup::Fit(RectTransform& self, Vec2 parentSize) const {
    if (!fitContent) return;
    self.SetSizeIn(ContentSize(self.SizeIn(parentSize)), parentSize);
}

namespace {

const LayoutGroup* FittingGroup(const GameObject& object) {
    for (Component* c : object.ComponentsOfType<LayoutGroup>()) {
        const auto* layout = static_cast<const LayoutGroup*>(c);
        if (layout->isActiveAndEnabled()) return layout->fitContent ? layout : nullptr;
    }
    return nullptr;
}

}  // namespace

void FitToContent(GameObject& object, Vec2 parentSize) {
    const LayoutGroup* layout = FittingGroup(object);
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!layout || !rect) return;
    const Vec2 size = rect->SizeIn(parentSize);
    for (const auto& child : object.children())
        if (child->activeSelf()) FitToContent(*child, size);
    layout->Fit(*rect, parentSize);
}

std::vector<Vec2> LinearLayoutGroup::ChildSizes(const std::vector<RectTransform*>& children,
                                                Vec2 size) const {
    const Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const float gaps = spacing * static_cast<float>(children.size() > 0 ? children.size() - 1 : 0);
    const float share = children.empty() ? 0.0f
                                         : ((vertical_ ? inner.y : inner.x) - gaps) /
                                               static_cast<float>(children.size());
    std::vector<Vec2> sizes;
    for (const RectTransform* child : children) {
        Vec2 s = child->SizeIn(size);
        if (childControlWidth) s.x = vertical_ ? inner.x : share;
        if (childControlHeight) s.y = vertical_ ? share : inner.y;
        sizes.push_back(s);
    }
    return sizes;
}

Vec2 LinearLayoutGroup::ContentSize(Vec2 size) const {
    const auto children = LaidOutChildren();
    const auto sizes = ChildSizes(children, size);
    float length = spacing * static_cast<float>(sizes.empty() ? 0 : sizes.size() - 1);
    for (const Vec2& s : sizes) length += vertical_ ? s.y : s.x;
    if (vertical_) return {size.x, length + padding.top + padding.bottom};
    return {length + padding.left + padding.right, size.y};
}

void LinearLayoutGroup::Arrange(Vec2 size) const {
    const auto children = LaidOutChildren();
    const auto sizes = ChildSizes(children, size);
    const Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    float length = spacing * static_cast<float>(sizes.empty() ? 0 : sizes.size() - 1);
    for (const Vec2& s : sizes) length += vertical_ ? s.y : s.x;
    const float ax = HorizontalFactor(childAlignment);
    const float ay = VerticalFactor(childAlignment);
    float along = vertical_ ? (inner.y - length) * ay : (inner.x - length) * ax;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 s = sizes[i];
        Vec2 at = vertical_ ? Vec2{(inner.x - s.x) * ax, along} : Vec2{along, (inner.y - s.y) * ay};
        Place(*children[i], {padding.left + at.x, padding.top + at.y}, s);
        along += (vertical_ ? s.y : s.x) + spacing;
    }
}

int GridLayoutGroup::Columns(float innerWidth, int count) const {
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return std::max(1, constraintCount);
        case Constraint::FixedRowCount: {
            const int rows = std::max(1, constraintCount);
            return std::max(1, (count + rows - 1) / rows);
        }
        case Constraint::Flexible:
            break;
    }
    const float step = cellSize.x + spacing.x;
    return step > 0 ? std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x) / step)))
                    : 1;
}

Vec2 GridLayoutGroup::ContentSize(Vec2 size) const {
    const int count = static_cast<int>(LaidOutChildren().size());
    const int columns = Columns(size.x - padding.left - padding.right, count);
    const int rows = (count + columns - 1) / columns;
    const float height = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0.0f;
    return {size.x, height + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange(Vec2 size) const {
    const auto children = LaidOutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const int columns = Columns(inner.x, count);
    const int used = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    const Vec2 block{used * cellSize.x + (used - 1) * spacing.x,
                     rows * cellSize.y + (rows - 1) * spacing.y};
    const Vec2 start{padding.left + (inner.x - block.x) * HorizontalFactor(childAlignment),
                     padding.top + (inner.y - block.y) * VerticalFactor(childAlignment)};
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        Place(
            *children[static_cast<std::size_t>(i)],
            {start.x + column * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)},
            cellSize);
    }
}

}  // namespace engine
