#include "game/scenes/focus_ring.h"

#include "engine/ui/image.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/reader_tree.h"
#include "game/core/palette.h"

namespace quillory {

namespace ui = engine::ui;

// Four bars in the accent blue, which stands out on the cream, on the dark grey and on the
// minigames' meadows alike.
void BuildKeyboardFocus(ui::Node& canvas) {
    constexpr engine::Color kRing = palette::dark::kAccent;
    constexpr float kThick = 8.0f;
    ui::Node ring(canvas.object(), "FocusRing");
    ring.Anchor(ui::anchor::TopLeft).Pivot(0.0f, 1.0f).Size(10, 10).Pos(0, 0);
    ring.Child("Top").Anchor(ui::anchor::StretchTop).Pivot(0.5f, 1.0f).Size(0, kThick).Pos(0, 0);
    ring.Child("Bottom")
        .Anchor(ui::anchor::StretchBottom)
        .Pivot(0.5f, 0.0f)
        .Size(0, kThick)
        .Pos(0, 0);
    ring.Child("Left").Anchor({0, 0}, {0, 1}).Pivot(0.0f, 0.5f).Size(kThick, 0).Pos(0, 0);
    ring.Child("Right").Anchor({1, 0}, {1, 1}).Pivot(1.0f, 0.5f).Size(kThick, 0).Pos(0, 0);
    // Bars of a picture rather than filled rectangles: a ring round a turned petal or sweet
    // turns with it, and only pictures are drawn turned.
    for (const auto& bar : ring.object().children())
        ui::Node(*bar).Image("sprites/ui/ring_bar.svg", kRing).RaycastTarget(false);
    ring.Active(false);
    canvas.Add<engine::KeyboardFocus>().ring = &ring.object();
    // The screen reader reads the ring's stops and follows the ring.
    canvas.Add<engine::ReaderTree>();
}

}  // namespace quillory
