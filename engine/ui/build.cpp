#include "engine/ui/build.h"

#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/ui/accessible.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

// Room between a field's edge and its text.
constexpr float kFieldInset = 40.0f;

RectTransform& RectOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

}  // namespace

Node::Node(GameObject& parent, std::string name) : Node(parent.AddChild(std::move(name))) {}

Node::Node(Scene& scene, std::string name) : Node(scene.CreateRoot(std::move(name))) {}

Node::Node(GameObject& object) : object_(&object), rect_(&RectOf(object)) {}

Node Node::Child(std::string name) const {
    return Node(*object_, std::move(name));
}

Node& Node::Anchor(Anchors anchors) {
    return Anchor(anchors.min, anchors.max);
}

Node& Node::Anchor(Vec2 min, Vec2 max) {
    rect_->anchorMin = min;
    rect_->anchorMax = max;
    return *this;
}

Node& Node::Pivot(float x, float y) {
    rect_->pivot = {x, y};
    return *this;
}

Node& Node::Size(float width, float height) {
    rect_->sizeDelta = {width, height};
    return *this;
}

Node& Node::Pos(float x, float y) {
    rect_->SetAnchoredPosition({x, y});
    return *this;
}

Node& Node::Fill(float left, float top, float right, float bottom) {
    rect_->anchorMin = {0.0f, 0.0f};
    rect_->anchorMax = {1.0f, 1.0f};
    rect_->sizeDelta = {-(left + right), -(top + bottom)};
    // The pivot sits at its fraction of the inset rectangle.
    rect_->SetAnchoredPosition(
        {left - (left + right) * rect_->pivot.x, bottom - (top + bottom) * rect_->pivot.y});
    return *this;
}

Node& Node::Scale(float scale) {
    object_->transform().scale = {scale, scale};
    return *this;
}

Node& Node::Rotate(float degreesCounterClockwise) {
    object_->transform().rotation = degreesCounterClockwise;
    return *this;
}

Node& Node::Active(bool active) {
    object_->SetActive(active);
    return *this;
}

Node& Node::Tag(std::string tag) {
    object_->SetTag(std::move(tag));
    return *this;
}

Node& Node::Canvas(int sortingOrder, float matchWidthOrHeight) {
    auto& canvas = Ensure<engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    Ensure<CanvasScaler>().matchWidthOrHeight = matchWidthOrHeight;
    return *this;
}

Node& Node::Image(const std::string& spritePath, Color color) {
    return Image(object_->app().Service<Assets>().LoadSprite(spritePath), color);
}

Node& Node::Image(Sprite sprite, Color color) {
    auto& image = Ensure<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return *this;
}

Node& Node::Image(Color color) {
    return Image(Sprite{}, color);
}

Node& Node::PreserveAspect(bool on) {
    Get<engine::Image>().preserveAspect = on;
    return *this;
}

Node& Node::KeepEnds(bool on) {
    Get<engine::Image>().keepEnds = on;
    return *this;
}

Node& Node::RaycastTarget(bool on) {
    Get<Graphic>().raycastTarget = on;
    return *this;
}

Node& Node::AlphaHitThreshold(float threshold) {
    Get<engine::Image>().alphaHitTestMinimumThreshold = threshold;
    return *this;
}

Node& Node::Text(std::string text, int fontSize, Color color, TextAnchor alignment) {
    auto& label = Ensure<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return *this;
}

Node& Node::Bold() {
    Get<engine::Text>().fontStyle = FontStyle::Bold;
    return *this;
}

Node& Node::Wrap(bool on) {
    Get<engine::Text>().wrap = on;
    return *this;
}

Node& Node::Overflow(bool on) {
    Get<engine::Text>().overflow = on;
    return *this;
}

Node& Node::LineSpacing(float spacing) {
    Get<engine::Text>().lineSpacing = spacing;
    return *this;
}

Node& Node::Outline(Color color, Vec2 distance) {
    auto& outline = Ensure<engine::Outline>();
    outline.effectColor = color;
    outline.effectDistance = distance;
    return *this;
}

Node& Node::Button(std::function<void()> onClick) {
    auto& button = Ensure<engine::Button>();
    if (auto* graphic = object_->GetComponent<Graphic>()) button.targetGraphic = graphic;
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return *this;
}

Node& Node::InputField(std::string placeholder, int fontSize, Color textColor,
                       Color placeholderColor) {
    if (!object_->GetComponent<Graphic>()) Image(Color::White());
    auto& field = Ensure<engine::InputField>();
    field.targetGraphic = object_->GetComponent<Graphic>();
    Node hint = Child("Placeholder");
    hint.Fill(kFieldInset, 0, kFieldInset, 0)
        .Text(std::move(placeholder), fontSize, placeholderColor, TextAnchor::MiddleLeft)
        .Wrap(false);
    Node shown = Child("Text");
    shown.Fill(kFieldInset, 0, kFieldInset, 0)
        .Text("", fontSize, textColor, TextAnchor::MiddleLeft)
        .Wrap(false);
    shown.Get<engine::Text>().richText = false;
    field.placeholder = &hint.Get<engine::Text>();
    field.textComponent = &shown.Get<engine::Text>();
    return *this;
}

Node& Node::OnEndEdit(std::function<void(const std::string&)> listener) {
    Get<engine::InputField>().onEndEdit.AddListener(std::move(listener));
    return *this;
}

Node& Node::CharacterLimit(int limit) {
    Get<engine::InputField>().characterLimit = limit;
    return *this;
}

Node& Node::Interactable(bool on) {
    Get<Selectable>().SetInteractable(on);
    return *this;
}

Node& Node::Colors(const ColorBlock& colors) {
    Get<Selectable>().SetColors(colors);
    return *this;
}

Node& Node::NoTransition() {
    Get<Selectable>().SetTransition(Transition::None);
    return *this;
}

Node& Node::ReaderLabel(std::string label) {
    auto* said = object_->GetComponent<Accessible>();
    if (!said) said = &object_->AddComponent<Accessible>();
    said->SetLabel(std::move(label));
    return *this;
}

Node& Node::NoKeyboardStop() {
    Ensure<KeyboardStop>().stop = false;
    return *this;
}

namespace {

void Arrange(LinearLayoutGroup& group, float spacing, Padding padding, TextAnchor alignment) {
    group.spacing = spacing;
    group.padding = padding;
    group.childAlignment = alignment;
}

}  // namespace

Node& Node::Vertical(float spacing, Padding padding, TextAnchor alignment) {
    Arrange(Ensure<VerticalLayoutGroup>(), spacing, padding, alignment);
    return *this;
}

Node& Node::Horizontal(float spacing, Padding padding, TextAnchor alignment) {
    Arrange(Ensure<HorizontalLayoutGroup>(), spacing, padding, alignment);
    return *this;
}

Node& Node::Grid(Vec2 cellSize, Vec2 spacing, int columns) {
    auto& grid = Ensure<GridLayoutGroup>();
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.constraint = columns > 0 ? GridLayoutGroup::Constraint::FixedColumnCount
                                  : GridLayoutGroup::Constraint::Flexible;
    grid.constraintCount = columns;
    return *this;
}

Node& Node::ControlChildSize(bool width, bool height) {
    auto& group = Get<LinearLayoutGroup>();
    group.childControlWidth = width;
    group.childControlHeight = height;
    return *this;
}

Node& Node::FitContent() {
    Get<LayoutGroup>().fitContent = true;
    return *this;
}

Node& Node::ScrollRect(bool horizontal, bool vertical) {
    auto& scroll = Ensure<engine::ScrollRect>();
    scroll.horizontal = horizontal;
    scroll.vertical = vertical;
    // A clear image: drags that start between items still reach the scroll view.
    Node view = Child("Viewport");
    view.Fill().Image(Color::Clear()).Mask();
    Node content = view.Child("Content");
    content.Anchor(anchor::StretchTop).Pivot(0.0f, 1.0f).Size(0.0f, 0.0f).Pos(0.0f, 0.0f);
    scroll.viewport = &view.rect();
    scroll.content = &content.rect();
    return *this;
}

Node Node::Content() const {
    return Node(Get<engine::ScrollRect>().content->gameObject());
}

Node& Node::Mask() {
    Ensure<RectMask>();
    return *this;
}

}  // namespace engine::ui
