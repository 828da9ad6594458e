#include "game/scenes/minigame_shell.h"

#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "game/scenes/palette.h"

namespace quillory::minigame {

namespace {

constexpr float kCorner = 40.0f;        // the button's distance from the screen's edges
constexpr float kButton = 150.0f;       // as the main screen's menu button
constexpr float kBadgeHeight = 150.0f;  // as tall as the exit button, level with it

}  // namespace

Shell BuildShell(engine::Scene& scene, float orthographicSize) {
    auto& camera = scene.CreateRoot("Main Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = orthographicSize;
    camera.backgroundColor = palette::kCream;

    ui::Node canvas(scene, "Canvas");
    canvas.Canvas(0, 0.0f);

    ui::Node exit(canvas, "ExitButton");
    exit.Anchor(ui::anchor::TopLeft)
        .Pivot(0.0f, 1.0f)
        .Size(kButton, kButton)
        .Pos(kCorner, -kCorner)
        .Image("sprites/ui/round_button.svg", palette::kWhite)
        .Button();
    exit.Child("Cross")
        .Fill(36, 36, 36, 36)
        .Image("sprites/ui/icon_close.svg", palette::kText)
        .RaycastTarget(false);
    return Shell{camera, canvas, exit};
}

void RaiseExitButton(Shell& shell) {
    shell.exitButton.object().SetAsLastSibling();
}

ui::Node ScoreBadge(const ui::Node& canvas, std::string name, std::string text, float width) {
    // One object with both graphics: the pill drawn first, the digits over it, so a clip on
    // the label moves them together.
    ui::Node badge(canvas.object(), std::move(name));
    badge.Anchor(ui::anchor::Top)
        .Size(width, kBadgeHeight)
        .Pos(0, -(kCorner + kBadgeHeight / 2))
        .Image("sprites/ui/pill_button.svg", palette::kWhite)
        .RaycastTarget(false)
        .Text(std::move(text), 104, palette::kText)
        .Bold();
    badge.Get<engine::Text>().raycastTarget = false;
    return badge;
}

}  // namespace quillory::minigame
