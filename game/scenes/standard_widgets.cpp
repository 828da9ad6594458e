#include "game/scenes/standard_widgets.h"

#include <sstream>

#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/language/localize.h"

namespace quillory::standard {

using engine::Curve;
using engine::Ease;
using engine::Vec2;

Texts::Texts(engine::Assets& assets) {
    std::istringstream lines(assets.LoadText("Languages/English.txt").value_or(""));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        values_.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
}

std::string Texts::operator[](const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? key : found->second;
}

ui::Node At(const ui::Node& parent, std::string name, float x, float y, float width, float height) {
    ui::Node node(parent.object(), std::move(name));
    node.Anchor(ui::anchor::TopLeft).Pivot(0.0f, 1.0f).Size(width, height).Pos(x, -y);
    return node;
}

ui::Node InColumn(const ui::Node& parent, std::string name, float x, float y, float width,
                  float height) {
    ui::Node node(parent.object(), std::move(name));
    node.Anchor(ui::anchor::Top)
        .Pivot(0.0f, 1.0f)
        .Size(width, height)
        .Pos(x - kColumnWidth / 2, -y);
    return node;
}

ui::Node ColumnFill(const ui::Node& parent, std::string name, float x, float width, float top,
                    float bottom) {
    ui::Node node(parent.object(), std::move(name));
    node.Anchor({0.5f, 0.0f}, {0.5f, 1.0f})
        .Pivot(0.0f, 1.0f)
        .Size(width, -(top + bottom))
        .Pos(x - kColumnWidth / 2, -top);
    return node;
}

ui::Node& Localized(ui::Node& node, const Texts& texts, const std::string& key, int fontSize,
                    engine::Color color, engine::TextAnchor alignment) {
    node.Text(texts[key], fontSize, color, alignment);
    node.Add<Localize>(key);
    return node;
}

ui::Node& ReaderName(ui::Node& node, const Texts& texts, const std::string& key) {
    node.ReaderLabel(texts[key]);
    node.Add<Localize>(key);
    return node;
}

ui::Node Pill(const ui::Node& parent, std::string name, float x, float y, float width, float height,
              std::function<void()> onClick) {
    ui::Node pill = At(parent, std::move(name), x, y, width, height);
    pill.Image("sprites/ui/pill_button.svg", palette::kWhite).KeepEnds().Button(std::move(onClick));
    return Themed(pill, ThemeRole::Role::Button);
}

ui::Node IconDisc(const ui::Node& parent, std::string discName, std::string iconName, float x,
                  float y, float size, engine::Color disc, const std::string& icon) {
    ui::Node round = At(parent, std::move(discName), x, y, size, size);
    round.Image("sprites/ui/round_button.svg", disc).RaycastTarget(false);
    // Line icons keep a quarter of their box as margin; the disc's own rim takes a little more.
    const float inset = size * 0.14f;
    ui::Node mark = round.Child(std::move(iconName));
    mark.Fill(inset, inset, inset, inset)
        .Image("sprites/ui/" + icon + ".svg", palette::kText)
        .PreserveAspect()
        .RaycastTarget(false);
    return mark;
}

engine::Clip Slide(std::string name, std::string path, Vec2 from, Vec2 to) {
    return engine::Clip(std::move(name), 0.3f)
        .Position(std::move(path), Curve<Vec2>{{0.0f, from}, {0.3f, to, Ease::Out}});
}

}  // namespace quillory::standard
