#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/anim/clip.h"
#include "engine/ui/build.h"
#include "game/mainscreen/theme.h"

namespace engine {
class App;
class Assets;
}  // namespace engine

namespace quillory {
class PictureSheet;
class UIController;
}

// Pieces the main scene's parts share: the English texts, placement by top-left corner, and
// the controls drawn the same way everywhere.
namespace quillory::standard {

namespace ui = engine::ui;

// Gives a node its role for the themes (game/mainscreen/theme.h).
using quillory::Themed;

// The English texts of the fixed labels, by key: what each label shows until the language
// tables translate it.
class Texts {
public:
    explicit Texts(engine::Assets& assets);
    // The key itself when the file lacks it, so a missing text shows where it belongs.
    std::string operator[](const std::string& key) const;

private:
    std::unordered_map<std::string, std::string> values_;
};

// What every part of the scene is built with.
struct Parts {
    engine::App& app;
    UIController& mainScreen;
    Texts texts;
    // The sheet a finished Thing's picture goes to; built before the controls that open it.
    PictureSheet* pictureSheet = nullptr;
};

// A node placed by its top-left corner, in units from its parent's top left (y down).
ui::Node At(const ui::Node& parent, std::string name, float x, float y, float width, float height);

// The same, in units from the top left of a column 1080 wide centred on the parent: on a
// tablet or a wide window (where the canvas keeps its height and grows in width) a screen's
// parts stay together in the middle instead of clinging to the left edge.
inline constexpr float kColumnWidth = 1080.0f;
ui::Node InColumn(const ui::Node& parent, std::string name, float x, float y, float width,
                  float height);
// Fills the height of the column, inset by top and bottom, between x and x + width.
ui::Node ColumnFill(const ui::Node& parent, std::string name, float x, float width, float top,
                    float bottom);

// Makes a node a fixed label: the English text of key, marked for the language tables.
ui::Node& Localized(ui::Node& node, const Texts& texts, const std::string& key, int fontSize,
                    engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// What a screen reader calls a picture-only control: the text of key, kept in the language
// chosen as the labels are.
ui::Node& ReaderName(ui::Node& node, const Texts& texts, const std::string& key);

// A white pill button; the themes paint it white or black and its labels plum or white.
ui::Node Pill(const ui::Node& parent, std::string name, float x, float y, float width, float height,
              std::function<void()> onClick = {});

// A pastel disc with a white line icon drawn on it in plum; returns the icon's node.
ui::Node IconDisc(const ui::Node& parent, std::string discName, std::string iconName, float x,
                  float y, float size, engine::Color disc, const std::string& icon);

// A screen's way in: from `from` to `to` in 0.3 s, easing out; played backward it leaves.
engine::Clip Slide(std::string name, std::string path, engine::Vec2 from, engine::Vec2 to);

}  // namespace quillory::standard
