#include "game/scenes/focus_ring.h"

#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reader_tree.h"
#include "game/core/palette.h"
#include "game/mainscreen/theme.h"

namespace quillory {

namespace ui = engine::ui;

namespace {

constexpr float kThick = 8.0f;
// The ends' stroke is a twentieth of the ring's height (ring_cap_left.svg).
constexpr float kCapStroke = 0.05f;

// Whether a control is drawn with round ends (a pill, a disc, the round tick): the ring then
// follows them.
bool RoundEnded(const engine::GameObject& control) {
    const auto* image = control.GetComponent<engine::Image>();
    const engine::Sprite& sprite = image ? image->GetSprite() : engine::Sprite{};
    if (!sprite) return false;
    const std::string_view path = sprite->path;
    for (std::string_view round : {"/pill_button.svg", "/round_button.svg", "/check.svg"})
        if (path.ends_with(round)) return true;
    return false;
}

// Gives the ring the shape of the control in it, each frame after the focus placed it: round
// ends of half its height round a pill or a disc, square corners round anything else.
class RingShape : public engine::Component {
public:
    engine::KeyboardFocus* focus = nullptr;
    engine::RectTransform* top = nullptr;
    engine::RectTransform* bottom = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    engine::GameObject* leftCap = nullptr;
    engine::GameObject* rightCap = nullptr;

protected:
    void LateUpdate() override {
        engine::GameObject* control = focus ? focus->focused() : nullptr;
        if (!control) return;
        const engine::GameObject* framed = control;
        if (auto* stop = control->GetComponent<engine::KeyboardStop>())
            if (auto* frame = stop->frame.TryGet()) framed = &frame->gameObject();
        const bool round = RoundEnded(*framed) || RoundEnded(*control);
        const float height = gameObject().GetComponent<engine::RectTransform>()->GetSize().y;
        const float radius = round ? height / 2.0f : 0.0f;
        const float thick = round ? height * kCapStroke : kThick;
        for (engine::RectTransform* bar : {top, bottom}) {
            bar->sizeDelta = {-2.0f * radius, thick};
        }
        if (left->activeSelf() == round) {
            left->SetActive(!round);
            right->SetActive(!round);
            leftCap->SetActive(round);
            rightCap->SetActive(round);
        }
        if (round) {
            for (engine::GameObject* cap : {leftCap, rightCap})
                cap->GetComponent<engine::RectTransform>()->sizeDelta = {radius, 0.0f};
        }
    }
};

}  // namespace

// Four bars in the accent blue, which stands out on the dark grey and on the minigames'
// meadows; in the main scene the theme paints them, deep coral on the bright theme's cream and
// white. Two half circles take the upright bars' place round a control with round ends.
void BuildKeyboardFocus(ui::Node& canvas, bool followsTheme) {
    const engine::Color kRing = followsTheme ? palette::kCoralButton : palette::dark::kAccent;
    ui::Node ring(canvas.object(), "FocusRing");
    ring.Anchor(ui::anchor::TopLeft).Pivot(0.0f, 1.0f).Size(10, 10).Pos(0, 0);
    ui::Node top = ring.Child("Top");
    top.Anchor(ui::anchor::StretchTop).Pivot(0.5f, 1.0f).Size(0, kThick).Pos(0, 0);
    ui::Node bottom = ring.Child("Bottom");
    bottom.Anchor(ui::anchor::StretchBottom).Pivot(0.5f, 0.0f).Size(0, kThick).Pos(0, 0);
    ui::Node left = ring.Child("Left");
    left.Anchor({0, 0}, {0, 1}).Pivot(0.0f, 0.5f).Size(kThick, 0).Pos(0, 0);
    ui::Node right = ring.Child("Right");
    right.Anchor({1, 0}, {1, 1}).Pivot(1.0f, 0.5f).Size(kThick, 0).Pos(0, 0);
    // Bars of a picture rather than filled rectangles: a ring round a turned petal or sweet
    // turns with it, and only pictures are drawn turned.
    for (const auto& bar : ring.object().children())
        ui::Node(*bar).Image("sprites/ui/ring_bar.svg", kRing).RaycastTarget(false);
    ui::Node leftCap = ring.Child("LeftCap");
    leftCap.Anchor({0, 0}, {0, 1}).Pivot(0.0f, 0.5f).Size(kThick, 0).Pos(0, 0);
    leftCap.Image("sprites/ui/ring_cap_left.svg", kRing).RaycastTarget(false).Active(false);
    ui::Node rightCap = ring.Child("RightCap");
    rightCap.Anchor({1, 0}, {1, 1}).Pivot(1.0f, 0.5f).Size(kThick, 0).Pos(0, 0);
    rightCap.Image("sprites/ui/ring_cap_right.svg", kRing).RaycastTarget(false).Active(false);
    if (followsTheme)
        for (const auto& piece : ring.object().children())
            ui::Node(*piece).Add<ThemeRole>().role = ThemeRole::Role::Focus;
    ring.Active(false);
    auto& focus = canvas.Add<engine::KeyboardFocus>();
    focus.ring = &ring.object();
    auto& shape = ring.Add<RingShape>();
    shape.focus = &focus;
    shape.top = &top.Get<engine::RectTransform>();
    shape.bottom = &bottom.Get<engine::RectTransform>();
    shape.left = &left.object();
    shape.right = &right.object();
    shape.leftCap = &leftCap.object();
    shape.rightCap = &rightCap.object();
    // The screen reader reads the ring's stops and follows the ring.
    canvas.Add<engine::ReaderTree>();
}

}  // namespace quillory
