#include "game/scenes/ui_gallery.h"

#include <string>

#include "engine/ui/build.h"
#include "engine/ui/input_field.h"
#include "game/core/palette.h"

namespace quillory {

namespace {

using engine::Color;
using engine::TextAnchor;
namespace ui = engine::ui;

using palette::art::kButter;
using palette::art::kCoral;
using palette::art::kLavender;
using palette::art::kMint;
using palette::art::kSky;
using palette::art::kText;

constexpr float kMargin = 60.0f;
constexpr float kColumn = 465.0f;  // two columns with a 30 unit gap
constexpr float kRight = kMargin + kColumn + 30.0f;

// A node hung from the canvas's top left, placed by its top left corner in canvas points.
ui::Node At(ui::Node& canvas, const std::string& name, float x, float y, float w, float h) {
    return ui::Node(canvas, name).Anchor(ui::anchor::TopLeft).Pivot(0, 1).Size(w, h).Pos(x, -y);
}

void Caption(ui::Node& canvas, const std::string& text, float x, float y) {
    At(canvas, text + " caption", x, y, kColumn, 48)
        .Text(text, 34, kText, TextAnchor::MiddleLeft)
        .Bold();
}

void PillButton(ui::Node& canvas, const std::string& name, const std::string& label, float x,
                float y, bool interactable) {
    At(canvas, name, x, y, 300, 90)
        .Image("sprites/ui/pill_button.svg", kCoral)
        .KeepEnds()
        .Button()
        .Interactable(interactable)
        .Child("Label")
        .Fill()
        .Text(label, 36, Color::White())
        .Bold();
}

void Field(ui::Node& canvas, const std::string& name, float x, float y, const std::string& text) {
    auto field = At(canvas, name, x, y, kColumn, 110)
                     .Image("sprites/ui/pill_button.svg")
                     .KeepEnds()
                     .Outline(palette::kGalleryOutline, {2, -2})
                     .InputField("Days to wait", 40, kText, palette::kPlaceholder);
    field.Get<engine::InputField>().SetText(text);
}

}  // namespace

void BuildUiGallery(engine::Scene& scene) {
    auto canvas = ui::Node(scene, "Canvas").Canvas();
    At(canvas, "Title", kMargin, 40, 960, 90)
        .Text("UI gallery", 64, kText, TextAnchor::MiddleLeft)
        .Bold();

    Caption(canvas, "Buttons", kMargin, 150);
    PillButton(canvas, "ButtonNormal", "Normal", kMargin, 205, true);
    PillButton(canvas, "ButtonPressed", "Pressed", kMargin + 330, 205, true);
    PillButton(canvas, "ButtonDisabled", "Disabled", kMargin + 660, 205, false);

    Caption(canvas, "Input fields", kMargin, 330);
    Field(canvas, "FieldEmpty", kMargin, 385, "");
    Field(canvas, "FieldFilled", kRight, 385, "Quillory 42");

    Caption(canvas, "Rich text", kMargin, 525);
    At(canvas, "RichText", kMargin, 575, 960, 100)
        .Text("<size=72>Big</size> and small <size=28>tiny</size> on one <b>baseline</b>", 40,
              kText, TextAnchor::MiddleLeft);

    Caption(canvas, "Wrapped text", kMargin, 700);
    At(canvas, "WrappedCard", kMargin, 755, kColumn, 320).Image("sprites/ui/card.svg");
    At(canvas, "Wrapped", kMargin + 40, 795, kColumn - 80, 240)
        .Text("Patience is a quiet thing: it grows one day at a time, and words wrap whole.", 36,
              kText, TextAnchor::UpperLeft);

    Caption(canvas, "Scroll view", kRight, 700);
    auto scroll = At(canvas, "Scroll", kRight, 755, kColumn, 320)
                      .Image(Color::White())
                      .ScrollRect(false, true);
    auto content =
        scroll.Content().Vertical(12, {16, 16, 16, 16}).ControlChildSize(true, false).FitContent();
    const Color rows[] = {kCoral, kMint, kSky, kButter, kLavender};
    for (int i = 0; i < 8; ++i) {
        ui::Node(content, "Item " + std::to_string(i + 1))
            .Size(0, 84)
            .Image(rows[i % 5])
            .Child("Label")
            .Fill(24, 0, 0, 0)
            .Text("Item " + std::to_string(i + 1), 36, kText, TextAnchor::MiddleLeft);
    }
    // Scrolled a little, so rows are cut at the viewport's top and bottom.
    content.Pos(0, 60);

    Caption(canvas, "Layout groups", kMargin, 1100);
    auto row =
        At(canvas, "Row", kMargin, 1155, kColumn, 100).Horizontal(20, {}, TextAnchor::MiddleLeft);
    for (int i = 0; i < 5; ++i) ui::Node(row, "Square").Size(75, 75).Image(rows[i]);
    auto stack =
        At(canvas, "Stack", kMargin, 1270, kColumn, 110).Vertical(12).ControlChildSize(true, true);
    for (int i = 0; i < 3; ++i) ui::Node(stack, "Bar").Image(rows[4 - i]);
    auto grid = At(canvas, "Grid", kRight, 1155, kColumn, 225).Grid({140, 100}, {22, 25}, 3);
    const char* kinds[] = {"heart", "butterfly", "kimon", "flower", "egg", "cake"};
    for (const char* kind : kinds)
        ui::Node(grid, kind)
            .Image(std::string("sprites/ui/icon_") + kind + ".svg")
            .PreserveAspect();

    Caption(canvas, "Rotated sprites", kMargin, 1405);
    At(canvas, "RotatedHeart", kMargin + 30, 1470, 170, 170)
        .Image("sprites/ui/icon_heart.svg")
        .Rotate(20);
    auto round = At(canvas, "RotatedButton", kMargin + 250, 1480, 150, 150)
                     .Image("sprites/ui/round_button.svg", kSky)
                     .Rotate(-15);
    round.Child("Icon").Fill(40, 40, 40, 40).Image("sprites/ui/icon_play.svg", Color::White());

    Caption(canvas, "Tint and alpha", kRight, 1405);
    // A white sprite shows a tint as it is.
    const Color tints[] = {Color::White(), kMint, kSky, kLavender};
    for (int i = 0; i < 4; ++i)
        At(canvas, "Tint", kRight + i * 115, 1465, 95, 95)
            .Image("sprites/ui/round_button.svg", tints[i]);
    const float alphas[] = {1.0f, 0.6f, 0.3f, 0.1f};
    for (int i = 0; i < 4; ++i)
        At(canvas, "Alpha", kRight + i * 115, 1575, 95, 95)
            .Image("sprites/ui/round_button.svg", {kCoral.r, kCoral.g, kCoral.b, alphas[i]});

    Caption(canvas, "Outline", kMargin, 1690);
    At(canvas, "OutlinedText", kMargin, 1745, kColumn, 100)
        .Text("Outlined", 64, Color::White(), TextAnchor::MiddleLeft)
        .Bold()
        .Outline(kText, {3, -3});
    At(canvas, "OutlinedImage", kRight, 1745, 300, 90)
        .Image("sprites/ui/pill_button.svg", kButter)
        .KeepEnds()
        .Outline(kText, {3, -3});
}

}  // namespace quillory
