/*
 * Checks where engine::Fonts takes a font file from, which faces it keeps open and how text layout
 * measures through them. The first two tests use the desktop's own font lookup. The fixture puts
 * in BlockFonts as the backend instead, whose fixed metrics let the expected positions be worked
 * out by hand. Opened faces are counted by the backend, closed ones by the face's destructor
 * through a pointer back into it, so the backend must outlive its faces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/platform/text.h"
#include "engine/platform/text_layout.h"
#include "tests/engine/desktop_app.h"

namespace {

namespace fs = std::filesystem;
using engine::App;
using engine::FontStyle;

int Warnings(App& app, const std::string& text) {
    const auto& lines = app.events().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        return l.rfind("warning: ", 0) == 0 && l.find(text) != std::string::npos;
    }));
}

// A font library as another platform might have: every character ten pixels wide.
class BlockFace : public engine::FontFace {
public:
    BlockFace() = default;
    explicit BlockFace(int* closed) : closed_(closed) {}
    ~BlockFace() override {
        // Without a counter, as after the default constructor, closing goes uncounted.
        if (closed_) ++*closed_;
    }
    BlockFace(const BlockFace&) = delete;
    BlockFace& operator=(const BlockFace&) = delete;
    float Width(const std::string& text) const override {
        // size() counts bytes: "ab" is 20 wide, and a single two-byte UTF-8 letter would be 20 as
        // well.
        return 10.0f * static_cast<float>(text.size());
    }
    int Ascent() const override { return 8; }
    int Descent() const override { return 2; }
    int LineSkip() const override { return 12; }

private:
    int* closed_ = nullptr;
};

class BlockFonts : public engine::FontBackend {
public:
    std::unique_ptr<engine::FontFace> Open(const fs::path&, int, std::string&) override {
        // Path and size are ignored, so "block.font" need not exist for a face to open.
        ++opened;
        return std::make_unique<BlockFace>(&closed);
    }
    int opened = 0;
    int closed = 0;
};

// An app whose fonts come from BlockFonts.
struct BlockFontsTest : ::testing::Test {
    // Order matters: Install() runs while blocks is initialised and uses app and fonts, which must
    // be built by then.
    App app{engine::DesktopTestConfig()};
    engine::Fonts& fonts = app.Service<engine::Fonts>();
    BlockFonts& blocks = Install();

    BlockFonts& Install() {
        app.log().SetEcho(false);
        auto backend = std::make_unique<BlockFonts>();
        // Taken before the move; from then on Fonts owns the backend, and the counters can be read
        // for as long as it keeps it.
        BlockFonts& installed = *backend;
        fonts.SetBackend(std::move(backend));
        fonts.SetFontFile(FontStyle::Normal, "block.font");
        return installed;
    }
};

}  // namespace

TEST(PlatformFonts, AFontAmongTheAssetsComesBeforeTheDevicesOwn) {
    const fs::path dir = fs::temp_directory_path() / "quillory-fonts-test";
    // A failed ASSERT leaves the test before the cleanup at its end, and copy_file reports an
    // error when the target exists, so leftovers go first.
    fs::remove_all(dir);
    fs::create_directories(dir / "fonts");
    App app{engine::DesktopTestConfig()};
    app.log().SetEcho(false);
    auto& fonts = app.Service<engine::Fonts>();
    const auto device = fonts.FontFile(FontStyle::Bold);
    ASSERT_TRUE(device) << "the desktop finds DejaVu Sans Bold (fonts-dejavu-core)";
    fs::copy_file(*device, dir / "fonts" / "DejaVuSans-Bold.ttf");

    App shipped{engine::DesktopTestConfig()};
    shipped.log().SetEcho(false);
    shipped.Service<engine::Assets>().AddRoot(dir);
    auto& own = shipped.Service<engine::Fonts>();
    EXPECT_EQ(own.FontFile(FontStyle::Bold), (dir / "fonts" / "DejaVuSans-Bold.ttf").string());
    EXPECT_EQ(own.FontFile(FontStyle::Normal), fonts.FontFile(FontStyle::Normal))
        << "a style the assets do not have comes from the device";
    ASSERT_NE(own.Get(40, FontStyle::Bold), nullptr);
    EXPECT_GT(own.Get(40, FontStyle::Bold)->Width("Quillory"), 0.0f);
    fs::remove_all(dir);
}

TEST(PlatformFonts, WithoutDeviceFontsOrAShippedOneThereIsNoFontAndOneWarning) {
    App app{engine::DesktopTestConfig()};
    app.log().SetEcho(false);
    app.Service<engine::Assets>().SetDeviceFonts(nullptr);
    auto& fonts = app.Service<engine::Fonts>();
    EXPECT_FALSE(fonts.FontFile(FontStyle::Normal));
    EXPECT_EQ(fonts.Get(40, FontStyle::Normal), nullptr);
    // Asked again on purpose: three lookups in all must leave a single warning.
    EXPECT_EQ(fonts.Get(40, FontStyle::Normal), nullptr);
    EXPECT_EQ(Warnings(app, "no DejaVu Sans font found"), 1);
}

// Text is laid out by whatever font backend the platform gives: the layout rules hold with a
// backend that has nothing to do with SDL.
TEST_F(BlockFontsTest, LayoutMeasuresThroughThePlatformsFontBackend) {
    engine::TextRequest request;
    request.text = "ab cd";
    request.fontSize = 20;
    request.wrapWidth = 30.0f;
    const auto block = app.Service<engine::TextEngine>().Layout(request);
    ASSERT_EQ(block->lines.size(), 2u) << "ab (20) + space (10) + cd (20) is wider than 30";
    // The width is that of the widest line, without the space at the break. The second line starts
    // one LineSkip (12) down, not ascent plus descent (10).
    EXPECT_FLOAT_EQ(block->size.x, 20.0f);
    EXPECT_FLOAT_EQ(block->lines[0].baseline, 8.0f);
    EXPECT_FLOAT_EQ(block->lines[1].top, 12.0f);
    EXPECT_EQ(blocks.opened, 1) << "one face per pixel size and style";
}

// Each pixel size is a face of its own; past their budget the least recently used are closed,
// never the one just asked for, and a closed size opens again when it is asked for again.
TEST_F(BlockFontsTest, OpenFacesStayWithinTheirBudgetLeastRecentlyUsedClosedFirst) {
    using engine::Fonts;
    // Exactly the three faces expected at the end, which also shows that a total equal to the
    // budget is within it.
    const std::size_t budget = Fonts::FaceBytes(20) + Fonts::FaceBytes(50) + Fonts::FaceBytes(60);
    fonts.SetFaceBudget(budget);
    // The label at 20 pixels is drawn all along while others come and go.
    for (int size : {20, 30, 40, 20, 50, 20, 60, 20})
        ASSERT_NE(fonts.Get(size, FontStyle::Normal), nullptr);
    EXPECT_EQ(blocks.opened, 5);
    EXPECT_EQ(blocks.closed, 2) << "30 and 40 were closed for 50 and 60";
    EXPECT_EQ(fonts.openCount(), 3u);
    EXPECT_EQ(fonts.openBytes(), budget) << "20, 50 and 60";
    fonts.Get(20, FontStyle::Normal);
    EXPECT_EQ(blocks.opened, 5) << "20 stayed open";
    fonts.Get(30, FontStyle::Normal);
    EXPECT_EQ(blocks.opened, 6) << "30 opens again";
    // Nothing fits in 0 bytes; 30 was asked for last, so it is the one that stays, and the Get
    // below opens nothing new.
    fonts.SetFaceBudget(0);
    EXPECT_EQ(fonts.openCount(), 1u) << "the face last asked for stays, even alone over the budget";
    EXPECT_NE(fonts.Get(30, FontStyle::Normal), nullptr);
    EXPECT_EQ(blocks.opened, 6);
}
