/*
 * Turns a text request into positioned runs and caches the result under the whole request. Layout
 * returns a cached block or calls Make, which reads tags into spans, cuts them into pieces, breaks
 * those into lines and then places runs, baselines and caret. The cache map and the age list hold
 * the same requests, joined by an iterator in each entry, so both must change together with the
 * byte total. Faces come from Fonts, where one lookup may close another face, so no face pointer
 * is kept across lookups.
 */
#include "engine/platform/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/app.h"

namespace engine {

namespace {

// What one block may ask of a renderer. Textures wider or taller than this fail on many GPUs
// and overflow the software renderer's scaling, so a line never grows wider (an over-long
// word breaks where it must) and lines past this height are left out. A label's text is
// laid out up to kMaxLayoutBytes, far more than any label shows.
constexpr float kMaxBlockPixels = 8192.0f;
constexpr std::size_t kMaxLayoutBytes = 4096;

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// Keeps the first kMaxLayoutBytes of the spans' text, cut between characters, with an
// ellipsis where it was cut.
void CutToLayoutLimit(std::vector<StyledSpan>& spans) {
    std::size_t used = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        std::string& text = spans[i].text;
        if (used + text.size() <= kMaxLayoutBytes) {
            used += text.size();
            continue;
        }
        // text[keep] is the first byte to go; while it continues a character, the cut moves back
        // to that character's start. A two-byte letter at bytes 4095 and 4096 is dropped whole,
        // leaving 4095 bytes. The ellipsis comes on top of the limit.
        std::size_t keep = kMaxLayoutBytes - used;
        while (keep > 0 && IsUtf8Continuation(text[keep])) --keep;
        text.resize(keep);
        text += "\u2026";
        spans.resize(i + 1);
        return;
    }
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

int PixelSize(int units, float scale) {
    // At least 1, because Fonts::Get gives no face for a size of 0: 40 units at scale 1.26 are 50
    // pixels, and a size of 0 becomes 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(units) * scale)));
}

struct Piece {
    enum class Kind { Word, Space, Newline } kind;
    std::string text;
    int px;
    FontStyle style;
};

struct Measure {
    Fonts& fonts;
    float Width(const std::string& text, int px, FontStyle style) const {
        const FontFace* font = fonts.Get(px, style);
        // Without a font the text counts as zero wide, so layout still finishes and yields a
        // block.
        if (!font || text.empty()) return 0.0f;
        return font->Width(text);
    }
};

// Cuts spans into words, spaces and line feeds; a word may run across spans of different
// styles ("<b>Qu</b>illory" is one word).
std::vector<Piece> Pieces(const std::vector<StyledSpan>& spans, float scale) {
    std::vector<Piece> out;
    for (const auto& span : spans) {
        const int px = PixelSize(span.size, scale);
        std::size_t i = 0;
        while (i < span.text.size()) {
            const char c = span.text[i];
            if (c == '\n') {
                out.push_back({Piece::Kind::Newline, {}, px, span.style});
                ++i;
            } else if (c == '\r') {
                // Dropped, so "\r\n" makes one line break. Inside a word it leaves two word pieces
                // side by side, which Make joins again.
                ++i;
            } else if (IsSpace(c)) {
                std::size_t j = i;
                while (j < span.text.size() && IsSpace(span.text[j])) ++j;
                out.push_back({Piece::Kind::Space, span.text.substr(i, j - i), px, span.style});
                i = j;
            } else {
                std::size_t j = i;
                while (j < span.text.size() && !IsSpace(span.text[j]) && span.text[j] != '\n' &&
                       span.text[j] != '\r')
                    ++j;
                out.push_back({Piece::Kind::Word, span.text.substr(i, j - i), px, span.style});
                i = j;
            }
        }
    }
    return out;
}

struct Item {
    std::string text;
    int px;
    FontStyle style;
};

// Joins neighbours of one size and style into a single item, so they become one run and are
// measured as one text.
void Append(std::vector<Item>& line, const Piece& piece) {
    if (!line.empty() && line.back().px == piece.px && line.back().style == piece.style) {
        line.back().text += piece.text;
    } else {
        line.push_back({piece.text, piece.px, piece.style});
    }
}

}  // namespace

std::vector<StyledSpan> ParseRichText(const std::string& text, int baseSize, FontStyle baseStyle) {
    std::vector<StyledSpan> spans;
    std::vector<int> sizes{baseSize};
    // A bold base counts as one open level, and "/b" is only taken above that level, so a stray
    // closing tag cannot turn a bold label normal.
    int bold = baseStyle == FontStyle::Bold ? 1 : 0;
    std::string current;
    // Must run before size or bold changes: it stamps the text gathered so far with the style
    // still in force.
    auto flush = [&] {
        if (current.empty()) return;
        spans.push_back({current, sizes.back(), bold > 0 ? FontStyle::Bold : FontStyle::Normal});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b") {
                    flush();
                    ++bold;
                } else if (tag == "/b" && bold > (baseStyle == FontStyle::Bold ? 1 : 0)) {
                    flush();
                    --bold;
                } else if (tag == "/size" && sizes.size() > 1) {
                    flush();
                    sizes.pop_back();
                } else if (tag.rfind("size=", 0) == 0 && tag.size() > 5 &&
                           tag.find_first_not_of("0123456789", 5) == std::string::npos &&
                           tag.size() < 10) {
                    flush();
                    // At most four digits get this far, so the value is no more than 9999 and atoi
                    // cannot overflow.
                    sizes.push_back(std::atoi(tag.c_str() + 5));
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown tag only the "<" is taken as text and reading goes on right behind it, so
        // "<<b>x" gives a plain "<" and then a bold "x".
        current += text[i];
        ++i;
    }
    flush();
    return spans;
}

TextEngine::TextEngine(App& app) : fonts_(app.Service<Fonts>()) {}

// Mixes in the same fields that operator== compares. A field that equality ignored must not be
// added here, or equal requests could land in different buckets and miss the cache.
std::size_t TextEngine::KeyHash::operator()(const TextRequest& r) const {
    std::size_t h = std::hash<std::string>{}(r.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<int>{}(r.fontSize));
    mix(std::hash<float>{}(r.scale));
    mix(std::hash<float>{}(r.wrapWidth));
    mix(std::hash<float>{}(r.lineSpacing));
    mix(static_cast<std::size_t>(r.style) * 7 + static_cast<std::size_t>(r.align) * 3 +
        (r.richText ? 1 : 0));
    return h;
}

std::size_t TextEngine::BlockBytes(const TextRequest& request, const TextBlock& block) {
    // The request is kept twice (the index and the age list), each with its text.
    std::size_t bytes = sizeof(TextBlock) + sizeof(Entry) + 2 * sizeof(TextRequest) +
                        2 * request.text.capacity() + block.lines.capacity() * sizeof(TextLine) +
                        block.runs.capacity() * sizeof(TextRun);
    for (const TextRun& run : block.runs) bytes += run.text.capacity();
    return bytes;
}

void TextEngine::SetCacheBudget(std::size_t all, std::size_t orphans) {
    budget_ = all;
    orphanBudget_ = orphans;
    if (!ages_.empty()) Trim(ages_.front());
}

std::shared_ptr<const TextBlock> TextEngine::Layout(const TextRequest& request) {
    if (auto it = cache_.find(request); it != cache_.end()) {
        // splice moves the list node itself, so the iterator stored in the entry stays valid.
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second.block;
    }
    std::shared_ptr<const TextBlock> block = Make(request);
    // The age node comes first because the entry stores an iterator to it.
    ages_.push_front(request);
    const std::size_t bytes = BlockBytes(request, *block);
    cache_.emplace(request, Entry{block, ages_.begin(), bytes});
    bytes_ += bytes;
    Trim(request);
    return block;
}

void TextEngine::Trim(const TextRequest& keep) {
    // A label keeps its own layout; one that no label holds any more is only worth keeping
    // while it is recent (a text that may come back, a label that toggles).
    std::size_t orphans = 0;
    for (auto age = ages_.begin(); age != ages_.end();) {
        auto it = cache_.find(*age);
        // A count of 1 is the cache's own reference; anything above means someone outside still
        // holds the block.
        const bool held = it->second.block.use_count() > 1;
        // The order of the tests matters: held layouts and keep are passed over before anything is
        // added to the orphans' sum. The sum also grows for dropped layouts, so once it passes the
        // budget the older orphans go too. With 64 KiB allowed and orphans of 40, 30 and 10 KiB,
        // newest first, only the 40 stays.
        if (held || *age == keep || (orphans += it->second.bytes) <= orphanBudget_) {
            ++age;
            continue;
        }
        bytes_ -= it->second.bytes;
        cache_.erase(it);
        age = ages_.erase(age);
    }
    // This pass may drop held layouts too. The holder's pointer keeps its block alive, but the
    // same request asked again is laid out anew under a new id.
    while (bytes_ > budget_ && ages_.size() > 1 && ages_.back() != keep) {
        auto it = cache_.find(ages_.back());
        bytes_ -= it->second.bytes;
        cache_.erase(it);
        ages_.pop_back();
    }
}

std::shared_ptr<TextBlock> TextEngine::Make(const TextRequest& request) {
    auto block = std::make_shared<TextBlock>();
    block->id = nextId_++;
    const Measure measure{fonts_};
    const std::vector<StyledSpan> spans =
        request.richText ? ParseRichText(request.text, request.fontSize, request.style)
                         : std::vector<StyledSpan>{{request.text, request.fontSize, request.style}};
    std::vector<StyledSpan> kept = spans;
    // Cut after the tags are read, so the bytes of the tags do not count towards the limit.
    CutToLayoutLimit(kept);
    const std::vector<Piece> pieces = Pieces(kept, request.scale);
    const float wrap = request.wrapWidth > 0 ? request.wrapWidth * request.scale : 0.0f;

    // Starts with one empty line, so lines.back() is valid from the start and an empty text still
    // gets a line with height and a caret.
    std::vector<std::vector<Item>> lines(1);
    float lineWidth = 0.0f;
    std::vector<const Piece*> spaces;
    float spacesWidth = 0.0f;
    for (std::size_t i = 0; i < pieces.size();) {
        const Piece& piece = pieces[i];
        if (piece.kind == Piece::Kind::Newline) {
            // Spaces still waiting before a line feed are dropped, not added to the line they
            // ended.
            lines.emplace_back();
            lineWidth = 0.0f;
            spaces.clear();
            spacesWidth = 0.0f;
            ++i;
            continue;
        }
        if (piece.kind == Piece::Kind::Space) {
            // Spaces wait until the next word is placed: they join the line if the word fits
            // behind them and vanish if it wraps.
            spaces.push_back(&piece);
            spacesWidth += measure.Width(piece.text, piece.px, piece.style);
            ++i;
            continue;
        }
        // Neighbouring word pieces are measured and placed as one word, so a change of style
        // inside a word is no place to break.
        std::size_t end = i;
        float wordWidth = 0.0f;
        while (end < pieces.size() && pieces[end].kind == Piece::Kind::Word) {
            wordWidth += measure.Width(pieces[end].text, pieces[end].px, pieces[end].style);
            ++end;
        }
        // With wrap at 300, a line of 200, a space of 10 and a word of 95 make 305, so the word
        // starts a new line. An empty line takes the word however wide it is, which avoids blank
        // lines before long words. The 0.01 absorbs rounding in the summed widths.
        if (wrap > 0 && !lines.back().empty() &&
            lineWidth + spacesWidth + wordWidth > wrap + 0.01f) {
            lines.emplace_back();
            lineWidth = 0.0f;
        } else {
            for (const Piece* space : spaces) Append(lines.back(), *space);
            lineWidth += spacesWidth;
        }
        spaces.clear();
        spacesWidth = 0.0f;
        if (lineWidth + wordWidth <= kMaxBlockPixels) {
            for (std::size_t k = i; k < end; ++k) Append(lines.back(), pieces[k]);
            lineWidth += wordWidth;
        } else {
            // Too wide for any texture: the word goes on character by character, starting a
            // new line wherever the next character would pass the limit.
            for (std::size_t k = i; k < end; ++k) {
                const std::string& text = pieces[k].text;
                for (std::size_t c = 0; c < text.size();) {
                    std::size_t next = c + 1;
                    while (next < text.size() && IsUtf8Continuation(text[next])) ++next;
                    Piece character = pieces[k];
                    character.text = text.substr(c, next - c);
                    const float width =
                        measure.Width(character.text, character.px, character.style);
                    // The check for an empty line lets a single character wider than the limit
                    // still be placed.
                    if (lineWidth + width > kMaxBlockPixels && !lines.back().empty()) {
                        lines.emplace_back();
                        lineWidth = 0.0f;
                    }
                    Append(lines.back(), character);
                    lineWidth += width;
                    c = next;
                }
            }
        }
        i = end;
    }
    // Spaces typed at the very end stay, so a caret after them moves as the player expects.
    for (const Piece* space : spaces) Append(lines.back(), *space);

    const int basePx = PixelSize(request.fontSize, request.scale);
    float top = 0.0f;
    float widest = 0.0f;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        // Only a line's top is tested, so the last one may reach past the limit. With lines of 50
        // pixels, the one at 8150 is kept and ends at 8200, the next is left out, and the height
        // is clamped to 8192 below.
        if (li > 0 && top >= kMaxBlockPixels) break;  // no taller than a texture may be
        TextLine line;
        line.top = top;
        int ascent = 0;
        int descent = 0;
        int skip = 0;
        auto fontMetrics = [&](int px, FontStyle style) {
            if (const FontFace* font = fonts_.Get(px, style)) {
                ascent = std::max(ascent, font->Ascent());
                descent = std::max(descent, font->Descent());
                skip = std::max(skip, font->LineSkip());
            }
        };
        // An empty line has no items to take metrics from, so the request's base font gives it its
        // height.
        if (lines[li].empty()) fontMetrics(basePx, request.style);
        const std::size_t firstRun = block->runs.size();
        // A blank after a line break would be centred with its line and push it off the
        // middle: lines after the first start at their first letter unless they hang left.
        if (li > 0 && request.align != HorizontalAlign::Left)
            for (auto& item : lines[li]) {
                // An item of spaces alone is emptied and the search moves to the next one; tabs
                // are not removed.
                const std::size_t letter = item.text.find_first_not_of(' ');
                item.text.erase(0, letter == std::string::npos ? item.text.size() : letter);
                if (!item.text.empty()) break;
            }
        float x = 0.0f;
        for (auto& item : lines[li]) {
            fontMetrics(item.px, item.style);
            // Measured again on the joined text: the widths summed while breaking came from
            // separate pieces and may differ.
            const float width = measure.Width(item.text, item.px, item.style);
            block->runs.push_back({item.text, item.px, item.style, x, 0.0f, width});
            x += width;
        }
        line.baseline = top + static_cast<float>(ascent);
        line.height = static_cast<float>(std::max(skip, ascent + descent));
        line.width = x;
        // A second pass, since the shared baseline is known only after the tallest ascent on the
        // line has been found. With ascents of 30 and 15 on a line at top 0, the baseline is 30
        // and the smaller run starts at 15.
        for (std::size_t r = firstRun; r < block->runs.size(); ++r) {
            const FontFace* font = fonts_.Get(block->runs[r].pixelSize, block->runs[r].style);
            block->runs[r].top = line.baseline - static_cast<float>(font ? font->Ascent() : 0);
        }
        line.firstRun = firstRun;
        line.runCount = block->runs.size() - firstRun;
        widest = std::max(widest, line.width);
        block->lines.push_back(line);
        // Spacing applies between lines, not below the last: three lines of 50 at spacing 1.2
        // start at 0, 60 and 120 and end at 170.
        top += line.height * (li + 1 < lines.size() ? request.lineSpacing : 1.0f);
    }
    top = std::min(top, kMaxBlockPixels);
    const float factor = request.align == HorizontalAlign::Left     ? 0.0f
                         : request.align == HorizontalAlign::Center ? 0.5f
                                                                    : 1.0f;
    // Alignment has to wait for the widest line, as lines are placed against it and not against
    // the wrap width. Offsets are rounded to whole pixels: a centred line of 201 in a block of 300
    // moves by 49.5, so 50, and its runs move with it.
    for (auto& line : block->lines) {
        line.left = std::round((widest - line.width) * factor);
        for (std::size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r)
            block->runs[r].x += line.left;
    }
    block->size = {std::ceil(widest), std::ceil(top)};
    // There is at least one line here, because the height limit never skips the first. Read after
    // alignment, so the caret takes in the line's shift; for a text cut by height it follows the
    // last line kept.
    const TextLine& last = block->lines.back();
    block->caret = {last.left + last.width, last.top};
    block->caretHeight = last.height;
    return block;
}

}  // namespace engine
