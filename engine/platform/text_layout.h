#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/text.h"

namespace engine {

class App;

enum class HorizontalAlign { Left, Center, Right };

// What to lay out. Sizes are in the label's own units (canvas units) and `scale` turns them
// into output pixels, so text is shaped at the size it is drawn and stays sharp.
struct TextRequest {
    std::string text;
    int fontSize = 40;
    float scale = 1.0f;
    FontStyle style = FontStyle::Normal;
    bool richText = true;      // <size=N>...</size> and <b>...</b>
    float wrapWidth = 0.0f;    // in units; 0: no wrapping
    float lineSpacing = 1.0f;  // multiplies the distance between baselines
    HorizontalAlign align = HorizontalAlign::Left;

    friend bool operator==(const TextRequest&, const TextRequest&) = default;
};

// One piece of a line in one font, positioned in pixels from the block's top left.
struct TextRun {
    std::string text;
    int pixelSize = 0;
    FontStyle style = FontStyle::Normal;
    float x = 0.0f;
    float top = 0.0f;  // the run's own ascent above the line's baseline starts here
    float width = 0.0f;
};

struct TextLine {
    float top = 0.0f;
    float height = 0.0f;
    float baseline = 0.0f;  // from the block's top
    float left = 0.0f;
    float width = 0.0f;
    std::size_t firstRun = 0;  // its runs in TextBlock::runs
    std::size_t runCount = 0;
};

// A laid-out text in output pixels. Immutable once made; renderers key their textures on id.
struct TextBlock {
    std::uint64_t id = 0;
    Vec2 size;  // pixels: widest line by the height of all lines
    std::vector<TextLine> lines;
    std::vector<TextRun> runs;
    // Where a caret after the last character goes.
    Vec2 caret;
    float caretHeight = 0.0f;
};

// A renderer that can also draw laid-out text (beside engine::Renderer).
class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    // Draws the block stretched into dest (in output pixels; normally its own size), rotated
    // like a sprite, its white glyphs multiplied by colour.
    virtual void DrawText(const TextBlock& block, const Rect& dest, float clockwiseDegrees,
                          Vec2 pivot, const Color& color) = 0;
};

// Lays out text with the game's fonts and keeps recent layouts, an App service: those a label
// still holds, and of those no label holds (a countdown's past seconds, a label that toggles)
// the most recent few, both within budgets of memory (as BlockBytes estimates it). Words are
// not split: a line breaks at spaces, at "\n", or after a word wider than the wrap width.
// Runs of different sizes on one line share one baseline. No block asks for a texture the
// renderers cannot make: a word wider than 8192 pixels breaks between characters, lines
// past 8192 pixels of height are left out, and text past 4096 bytes is cut with an ellipsis.
class TextEngine {
public:
    explicit TextEngine(App& app);
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    std::shared_ptr<const TextBlock> Layout(const TextRequest& request);
    Fonts& fonts() { return fonts_; }

    // Every label of a few screens (a layout is a few hundred bytes; the longest, 4 KiB of
    // text, about 20 KiB).
    static constexpr std::size_t kDefaultCacheBudget = std::size_t{1} << 20;
    // Of those, what layouts no label holds may take.
    static constexpr std::size_t kDefaultOrphanBudget = std::size_t{64} << 10;
    void SetCacheBudget(std::size_t all, std::size_t orphans);
    std::size_t cachedBytes() const { return bytes_; }
    std::size_t cachedCount() const { return cache_.size(); }
    // What a cached layout takes: the block, its runs' text and its request's text.
    static std::size_t BlockBytes(const TextRequest& request, const TextBlock& block);

private:
    struct KeyHash {
        std::size_t operator()(const TextRequest& r) const;
    };
    struct Entry {
        std::shared_ptr<const TextBlock> block;
        std::list<TextRequest>::iterator age;
        std::size_t bytes = 0;
    };
    std::shared_ptr<TextBlock> Make(const TextRequest& request);
    // Drops layouts, least recently used first, never `keep`: those no label holds past the
    // orphans' budget, then any past the whole budget (a label keeps its own).
    void Trim(const TextRequest& keep);

    Fonts& fonts_;
    std::uint64_t nextId_ = 1;
    std::list<TextRequest> ages_;  // most recently used first
    std::unordered_map<TextRequest, Entry, KeyHash> cache_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = kDefaultCacheBudget;
    std::size_t orphanBudget_ = kDefaultOrphanBudget;
};

// A stretch of text in one style, after rich-text tags are read.
struct StyledSpan {
    std::string text;
    int size = 0;  // units
    FontStyle style = FontStyle::Normal;
};

// Reads <size=N>, </size>, <b> and </b>. Anything else that looks like a tag is kept as text,
// and so is a closing tag without its opening one.
std::vector<StyledSpan> ParseRichText(const std::string& text, int baseSize, FontStyle baseStyle);

}  // namespace engine
