#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/sdl/sdl_images.h"
#include "tests/engine/ui_test_scene.h"

using engine::Vec2;

TEST(SvgSize, ComesFromTheViewBoxElseWidthAndHeight) {
    struct Case {
        const char* document;
        std::optional<Vec2> size;
    };
    const Case cases[] = {
        {"<svg xmlns='x' viewBox='0 0 600 180'>", Vec2{600, 180}},
        {"<?xml version='1.0'?>\n<svg\n  width=\"10\" height=\"20\"\n  viewBox=\"-5,-5 1000,500\">",
         Vec2{1000, 500}},
        {"<svg width='300px' height='200px'>", Vec2{300, 200}},
        {"<svg data-viewBox='0 0 1 1' width='30' height='40'>", Vec2{30, 40}},
        {"<svg viewBox='0 0 0 10'>", std::nullopt},
        {"<svg>", std::nullopt},
        {"not a picture", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        const auto size = engine::SvgNaturalSize(c.document);
        EXPECT_EQ(size, c.size);
    }
}

using AssetsTest = UiScene;

TEST_F(AssetsTest, OneSharedSpritePerPathAndOneWarningPerMissingFile) {
    auto& loader = app.Service<engine::Assets>();
    const auto disc = loader.LoadSprite("disc.svg");
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->width, 100);
    EXPECT_EQ(disc->height, 100);
    EXPECT_EQ(loader.LoadSprite("disc.svg"), disc);
    EXPECT_FALSE(loader.LoadSprite("gone.svg"));
    EXPECT_FALSE(loader.LoadSprite("gone.svg"));
    int warnings = 0;
    for (const auto& line : app.events().lines())
        if (line.find("gone.svg") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AssetsTest, TheFirstRootHoldingAFileWins) {
    const auto second = assets / "second";
    std::filesystem::create_directories(second / "Languages");
    std::filesystem::create_directories(assets / "Languages");
    std::ofstream(assets / "Languages" / "English.txt") << "first";
    std::ofstream(second / "Languages" / "English.txt") << "second";
    std::ofstream(second / "only.txt") << "only here";
    auto& loader = app.Service<engine::Assets>();
    loader.AddRoot(second);
    EXPECT_EQ(loader.LoadText("Languages/English.txt"), "first");
    EXPECT_EQ(loader.LoadText("only.txt"), "only here");
    EXPECT_EQ(loader.LoadText("nowhere.txt"), std::nullopt);
}

namespace {

// SDL_image's decoder, counting what it is asked to decode.
class CountingDecoder : public engine::ImageDecoder {
public:
    explicit CountingDecoder(int& decodes) : decodes_(decodes) {}
    std::optional<engine::Pixels> Decode(const std::vector<std::uint8_t>& bytes, bool svg,
                                         int width, int height) override {
        ++decodes_;
        return inner_.Decode(bytes, svg, width, height);
    }

private:
    int& decodes_;
    engine::SdlImageDecoder inner_;
};

}  // namespace

// Hit tests read alpha masks kept per picture; past their budget the least recently used goes,
// never the one being read, and a dropped one is made again when it is needed again.
TEST_F(AssetsTest, AlphaMasksStayWithinTheirBudgetLeastRecentlyUsedOut) {
    auto& loader = app.Service<engine::Assets>();
    std::map<std::string, engine::Sprite> sprites;
    for (const char* name : {"a.svg", "b.svg", "c.svg"}) {
        std::filesystem::copy_file(assets / "disc.svg", assets / name);
        sprites[name] = loader.LoadSprite(name);
    }
    int decodes = 0;
    loader.SetImageDecoder(std::make_unique<CountingDecoder>(decodes));
    constexpr std::size_t kMask = 256 * 256;  // a 100 x 100 picture's mask, a byte a pixel
    loader.SetMaskBudget(2 * kMask);
    auto alpha = [&](const char* name) { return loader.AlphaAt(sprites[name], {0.5f, 0.5f}); };
    for (const char* name : {"a.svg", "b.svg", "a.svg", "c.svg"}) EXPECT_EQ(alpha(name), 1.0f);
    EXPECT_EQ(decodes, 3);
    EXPECT_EQ(loader.maskCount(), 2u);
    EXPECT_EQ(loader.maskBytes(), 2 * kMask);
    EXPECT_EQ(alpha("a.svg"), 1.0f);
    EXPECT_EQ(decodes, 3) << "a, used since b, is kept";
    EXPECT_EQ(alpha("b.svg"), 1.0f);
    EXPECT_EQ(decodes, 4) << "b, the least recently used, was dropped";
    loader.SetMaskBudget(kMask / 2);
    EXPECT_EQ(loader.maskCount(), 1u) << "the one just used stays, even alone over the budget";
    EXPECT_EQ(alpha("b.svg"), 1.0f);
    EXPECT_EQ(decodes, 4);
}
