#include "engine/anim/animation.h"
#include "game/core/palette.h"
#include "game/scenes/standard_parts.h"

namespace quillory::standard {

using engine::Clip;
using engine::Curve;
using engine::Ease;
using engine::TextAnchor;
using engine::Vec2;

namespace {

constexpr float kWidth = 920.0f;
constexpr float kHeight = 520.0f;
// From the card's rectangle; its picture's face starts about 22 units in, so the text keeps a
// margin of some 44 units from the face's edge.
constexpr float kPad = 66.0f;
constexpr float kCell = (kWidth - 3 * kPad) / 2;

// One figure of the card: its caption above, its number below.
void Cell(Parts& parts, ui::Node& card, int column, int row, const std::string& captionName,
          const std::string& key, bool captionFirst, const std::string& numberName) {
    const float x = kPad + static_cast<float>(column) * (kCell + kPad);
    const float y = 146.0f + static_cast<float>(row) * 168.0f;
    auto caption = [&] {
        ui::Node label = At(card, captionName, x, y, kCell, 48);
        Localized(label, parts.texts, key, 34, palette::kSoftText, TextAnchor::MiddleLeft)
            .RaycastTarget(false);
        Themed(label, ThemeRole::Role::Text);
    };
    auto number = [&] {
        ui::Node figure = At(card, numberName, x, y + 50, kCell, 90);
        figure.Text("-", 64, palette::kText, TextAnchor::MiddleLeft).Bold().RaycastTarget(false);
        Themed(figure, ThemeRole::Role::Text);
    };
    // The controller fills the days left by child index (5), so that number comes before its
    // caption among the children.
    if (captionFirst) {
        caption();
        number();
    } else {
        number();
        caption();
    }
}

}  // namespace

void BuildInfoPanel(Parts& parts, ui::Node& canvas) {
    ui::Node card(canvas, "Info");
    card.Anchor(ui::anchor::Top)
        .Size(kWidth, kHeight)
        .Pos(0, -(190 + kHeight / 2))
        .Image("sprites/ui/card.svg", palette::kWhite)
        .RaycastTarget(false);
    Themed(card, ThemeRole::Role::InfoCard);
    // Nothing on the card takes the pointer: it opens under a finger held on the Thing, which
    // would otherwise leave the Thing and close the card again.
    // The kind's name: the long press sets its key to the current kind.
    ui::Node title = At(card, "InfoTitle", kPad, 40, kWidth - 2 * kPad, 90);
    Localized(title, parts.texts, "heart", 60, palette::kText, TextAnchor::MiddleLeft)
        .Bold()
        .RaycastTarget(false);
    Themed(title, ThemeRole::Role::Text);
    Cell(parts, card, 0, 0, "Times Pressed", "statsTimesPressed", true, "PressedNum");
    Cell(parts, card, 1, 0, "Times Completed", "statsTimesCompleted", true, "CompletedNum");
    Cell(parts, card, 0, 1, "DaysLeft", "statsDaysLeft", false, "DaysLeftNum");
    Cell(parts, card, 1, 1, "Progress", "statsProgress", true, "Percentage");
    card.Add<engine::Animation>().AddClip(
        Clip("InfoOpen", 0.25f)
            .Scale("", Curve<Vec2>{{0.0f, {0.9f, 0.9f}}, {0.25f, {1, 1}, Ease::BackOut}}));
}

}  // namespace quillory::standard
