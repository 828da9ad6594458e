#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/platform/text_layout.h"
#include "engine/ui/text.h"
#include "tests/engine/desktop_app.h"
#include "tests/engine/ui_test_scene.h"

using engine::FontStyle;
using engine::StyledSpan;
using engine::TextBlock;
using engine::TextRequest;

namespace {

std::string Show(const std::vector<StyledSpan>& spans) {
    std::string out;
    for (const auto& s : spans)
        out += "[" + s.text + "|" + std::to_string(s.size) +
               (s.style == FontStyle::Bold ? "b" : "") + "]";
    return out;
}

std::string LineText(const TextBlock& block, const engine::TextLine& line) {
    std::string out;
    for (std::size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r)
        out += block.runs[r].text;
    return out;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

struct TextLayoutTest : ::testing::Test {
    engine::App app{engine::DesktopTestConfig()};
    engine::TextEngine& engine = app.Service<engine::TextEngine>();

    std::shared_ptr<const TextBlock> Lay(const std::string& text, float wrap = 0.0f,
                                         int size = 40) {
        TextRequest request;
        request.text = text;
        request.fontSize = size;
        request.wrapWidth = wrap;
        return engine.Layout(request);
    }
};

}  // namespace

TEST_F(TextLayoutTest, NoBlockIsLargerThanARendererCanMake) {
    const std::string euro = "\xe2\x82\xac";
    std::string euros;
    for (int i = 0; i < 200000; ++i) euros += euro;
    for (const std::string& text :
         {std::string(600000, 'W'), euros, "short " + std::string(600000, 'W') + " words"}) {
        for (float wrap : {0.0f, 400.0f}) {
            SCOPED_TRACE(text.substr(0, 6) + (wrap > 0 ? " wrapped" : " unwrapped"));
            const auto block = Lay(text, wrap, 60);
            EXPECT_LE(block->size.x, 8192.0f);
            EXPECT_LE(block->size.y, 8192.0f);
            EXPECT_GT(block->size.x, 1000.0f) << "the start of the word still shows";
            for (const auto& line : block->lines) EXPECT_LE(line.width, 8192.0f);
            // Cut between characters, never inside one.
            if (text == euros) {
                for (const auto& run : block->runs) EXPECT_EQ(run.text.size() % 3, 0u);
            }
        }
    }
    // A label of the game's own length is laid out as before: one word, one line.
    const auto normal = Lay("Evolve", 0.0f, 60);
    EXPECT_EQ(normal->lines.size(), 1u);
}

TEST(RichText, ReadsSizeAndBoldTagsAndKeepsEverythingElseAsText) {
    struct Case {
        const char* text;
        const char* spans;
    };
    const Case cases[] = {
        {"plain", "[plain|40]"},
        {"<size=60>Big</size> small", "[Big|60][ small|40]"},
        {"<size=60>a<size=20>b</size>c</size>d", "[a|60][b|20][c|60][d|40]"},
        {"<b>bold</b> not", "[bold|40b][ not|40]"},
        {"<size=67>two\nlines</size>", "[two\nlines|67]"},
        {"<size=30>never closed", "[never closed|30]"},
        {"<i>other tags</i> stay", "[<i>other tags</i> stay|40]"},
        {"stray </size> and </b>", "[stray </size> and </b>|40]"},
        {"<size=>x <size=1a>y", "[<size=>x <size=1a>y|40]"},
        {"a < b > c", "[a < b > c|40]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Show(engine::ParseRichText(c.text, 40, FontStyle::Normal)), c.spans);
    }
}

TEST_F(TextLayoutTest, SizesMixOnOneLineOnACommonBaseline) {
    const auto block = Lay("<size=90>Big</size> and <size=24>tiny</size>");
    ASSERT_EQ(block->lines.size(), 1u);
    const auto& line = block->lines[0];
    ASSERT_EQ(line.runCount, 3u);
    auto& fonts = engine.fonts();
    for (const auto& run : block->runs) {
        SCOPED_TRACE(run.text);
        // Each run's own ascent above its top lands on the line's baseline.
        EXPECT_FLOAT_EQ(run.top + fonts.Get(run.pixelSize, run.style)->Ascent(), line.baseline);
    }
    EXPECT_GT(block->runs[0].pixelSize, block->runs[2].pixelSize);
    EXPECT_GE(line.height, fonts.Get(90, FontStyle::Normal)->LineSkip());
    EXPECT_LT(block->runs[0].x, block->runs[1].x);
    EXPECT_LT(block->runs[1].x, block->runs[2].x);
}

TEST_F(TextLayoutTest, WrappingKeepsWordsWholeAndWithinTheWidth) {
    const std::string text =
        "Patience is a quiet thing that grows one day at a time, extraordinarily slowly.";
    for (float wrap : {180.0f, 300.0f, 520.0f}) {
        SCOPED_TRACE(wrap);
        const auto block = Lay(text, wrap);
        EXPECT_GT(block->lines.size(), 1u);
        std::vector<std::string> seen;
        for (const auto& line : block->lines) {
            const auto words = Words(LineText(*block, line));
            seen.insert(seen.end(), words.begin(), words.end());
            if (words.size() > 1) {
                EXPECT_LE(line.width, wrap + 0.01f) << LineText(*block, line);
            }
        }
        EXPECT_EQ(seen, Words(text));  // every word once, in order, none cut
    }
}

TEST_F(TextLayoutTest, LineFeedsBreakAndAWordTooWideStandsAlone) {
    const auto block = Lay("one\ntwo extraordinarily three", 100);
    std::vector<std::string> lines;
    for (const auto& line : block->lines) lines.push_back(LineText(*block, line));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "extraordinarily", "three"}));
    EXPECT_GT(block->lines[2].width, 100.0f);
}

TEST_F(TextLayoutTest, AWordAcrossStylesIsOneWord) {
    const auto block = Lay("aaa <b>Qu</b>illory", 170);
    ASSERT_EQ(block->lines.size(), 2u);
    EXPECT_EQ(LineText(*block, block->lines[1]), "Quillory");
}

TEST_F(TextLayoutTest, ScaleShapesAtPixelSizeAndLineSpacingSpreadsLines) {
    TextRequest request;
    request.text = "two\nlines";
    request.fontSize = 40;
    const auto units = engine.Layout(request);
    request.scale = 0.5f;
    const auto half = engine.Layout(request);
    EXPECT_EQ(half->runs[0].pixelSize, 20);
    EXPECT_NEAR(half->size.y, units->size.y / 2, 2.0f);
    request.scale = 1.0f;
    request.lineSpacing = 1.5f;
    const auto spread = engine.Layout(request);
    EXPECT_FLOAT_EQ(spread->lines[1].top, units->lines[0].height * 1.5f);
}

TEST_F(TextLayoutTest, AskingAgainGivesTheCachedLayout) {
    const auto first = Lay("cached", 300);
    EXPECT_EQ(Lay("cached", 300), first);
    EXPECT_NE(Lay("cached", 301), first);
}

// Layouts a label holds stay cached whatever else comes and goes; of those no label holds,
// only the most recent within their budget, and the whole cache within its own.
TEST_F(TextLayoutTest, TheLayoutCacheKeepsWhatLabelsHoldAndStaysWithinItsBudgets) {
    const auto held = Lay("The Quillory");  // a label's, drawn all along
    const auto size = engine::TextEngine::BlockBytes(TextRequest{"0 s"}, *Lay("0 s"));
    engine.SetCacheBudget(40 * size, 8 * size);
    std::uint64_t firstId = 0;
    std::uint64_t lastId = 0;
    for (int second = 0; second < 100; ++second) {  // a countdown's past seconds, none held
        const auto block = Lay(std::to_string(second) + " s");
        if (second == 0) firstId = block->id;
        lastId = block->id;
    }
    EXPECT_LE(engine.cachedBytes(),
              9 * size + engine::TextEngine::BlockBytes(TextRequest{"The Quillory"}, *held));
    EXPECT_EQ(Lay("The Quillory"), held) << "the held layout is still cached";
    EXPECT_EQ(Lay("99 s")->id, lastId) << "the newest orphan is still cached";
    EXPECT_NE(Lay("0 s")->id, firstId) << "the oldest orphan was dropped";
    // Held layouts past the whole budget leave the cache (their labels keep them).
    std::vector<std::shared_ptr<const TextBlock>> labels;
    for (int i = 0; i < 100; ++i) labels.push_back(Lay("label " + std::to_string(i)));
    EXPECT_LE(engine.cachedBytes(), 40 * size + size);
    EXPECT_EQ(Lay("label 99"), labels.back());
    EXPECT_NE(Lay("label 0"), labels.front());
}

using LabelTest = UiScene;

TEST_F(LabelTest, PreferredSizeIsWhatTheLabelNeedsAtItsWidth) {
    SetOutput(540, 960);  // half scale: text is shaped at 20 pixels
    Build([](engine::ui::Node& canvas) {
        Box(canvas, "Short", 0, 0, 600, 100).Text("Hello", 40);
        Box(canvas, "Long", 0, 200, 300, 100).Text("a text long enough to need a few lines", 40);
    });
    const auto shortSize = Get("Short").GetComponent<engine::Text>()->preferredSize();
    const auto longSize = Get("Long").GetComponent<engine::Text>()->preferredSize();
    EXPECT_LT(shortSize.x, 600.0f);
    EXPECT_GT(shortSize.x, 60.0f);
    EXPECT_LE(longSize.x, 300.0f);
    EXPECT_GT(longSize.y, 2.5f * shortSize.y);  // three lines or more
}

TEST_F(TextLayoutTest, CentredLinesAfterABreakIgnoreTheBlankThatStartsThem) {
    // Centred the same with and without the blank; a left-aligned text keeps it.
    TextRequest request;
    request.fontSize = 40;
    request.align = engine::HorizontalAlign::Center;
    request.text = "a longer first line\nshort";
    const auto plain = engine.Layout(request);
    request.text = "a longer first line\n short";
    const auto blank = engine.Layout(request);
    ASSERT_EQ(blank->lines.size(), 2u);
    EXPECT_EQ(LineText(*blank, blank->lines[1]), "short");
    EXPECT_FLOAT_EQ(blank->lines[1].left, plain->lines[1].left);
    EXPECT_FLOAT_EQ(blank->lines[1].width, plain->lines[1].width);
    request.align = engine::HorizontalAlign::Left;
    const auto left = engine.Layout(request);
    EXPECT_EQ(LineText(*left, left->lines[1]), " short");
}
