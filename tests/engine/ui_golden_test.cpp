#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/platform/input.h"
#include "engine/sdl/headless_display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/scenes/ui_gallery.h"
#include "tests/engine/desktop_app.h"

namespace {

using engine::App;
using engine::HeadlessDisplay;

// The gallery drawn at an output size, with "ButtonPressed" held down by the mouse so the
// pressed tint shows.
struct GalleryFrame {
    App app{engine::DesktopTestConfig()};
    std::unique_ptr<HeadlessDisplay> display;

    GalleryFrame(int width, int height) {
        app.Service<engine::Assets>().AddRoot(QUILLORY_ASSET_DIR);
        app.RegisterScene("ui-gallery", quillory::BuildUiGallery);
        display = std::make_unique<HeadlessDisplay>(app, width, height);
        app.LoadSceneNow("ui-gallery");
        auto& input = app.Service<engine::Input>();
        const engine::GameObject* pressed = app.Find("ButtonPressed");
        const engine::Rect r = pressed->GetComponent<engine::RectTransform>()->CanvasRect();
        const auto* canvas = app.FindObjectOfType<engine::Canvas>();
        const engine::Vec2 at = canvas->CanvasToPixels({r.x + r.w / 2, r.y + r.h / 2});
        input.OnMouseMove(at);
        input.OnMouseButton(0, true, at);
        for (int i = 0; i < 30; ++i) {
            input.BeginFrame();
            app.Frame(1.0f / 60.0f);
        }
        display->Draw();
    }

    std::vector<std::uint8_t> Pixels() const {
        SDL_Surface* s = display->surface();
        std::vector<std::uint8_t> out(static_cast<std::size_t>(s->w) * s->h * 4);
        for (int y = 0; y < s->h; ++y)
            std::memcpy(out.data() + static_cast<std::size_t>(y) * s->w * 4,
                        static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                        static_cast<std::size_t>(s->w) * 4);
        return out;
    }
};

std::filesystem::path GoldenPath(int width, int height) {
    return std::filesystem::path(QUILLORY_TEST_DIR) / "golden" /
           ("ui_gallery_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
}

std::vector<std::uint8_t> LoadRgba(const std::filesystem::path& path, int& width, int& height) {
    std::vector<std::uint8_t> out;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    width = rgba->w;
    height = rgba->h;
    out.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y) * width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

class GalleryGolden : public ::testing::TestWithParam<std::pair<int, int>> {};

// Fonts and the rasteriser may differ by a shade between machines; a widget moved, missing or
// recoloured changes far more than this.
constexpr int kChannelTolerance = 24;
constexpr double kDifferingShare = 0.002;

}  // namespace

TEST_P(GalleryGolden, MatchesTheGoldenImage) {
    const auto [width, height] = GetParam();
    GalleryFrame frame(width, height);
    const auto golden = GoldenPath(width, height);
    if (std::getenv("UPDATE_GOLDEN")) {
        ASSERT_TRUE(frame.display->Screenshot(golden.string()));
        GTEST_SKIP() << "wrote " << golden;
    }
    int gw = 0;
    int gh = 0;
    const auto expected = LoadRgba(golden, gw, gh);
    ASSERT_FALSE(expected.empty()) << "no golden image " << golden << " (UPDATE_GOLDEN=1 makes it)";
    ASSERT_EQ(gw, width);
    ASSERT_EQ(gh, height);
    const auto actual = frame.Pixels();
    std::size_t differing = 0;
    int worst = 0;
    for (std::size_t i = 0; i < actual.size(); i += 4) {
        int pixelWorst = 0;
        for (std::size_t c = 0; c < 4; ++c)
            pixelWorst = std::max(pixelWorst, std::abs(int(actual[i + c]) - int(expected[i + c])));
        worst = std::max(worst, pixelWorst);
        if (pixelWorst > kChannelTolerance) ++differing;
    }
    const double share = static_cast<double>(differing) / (static_cast<double>(width) * height);
    if (share > kDifferingShare) {
        auto written = golden;
        written.replace_filename(golden.stem().string() + "_actual.png");
        frame.display->Screenshot(written.string());
        FAIL() << differing << " pixels differ (worst channel by " << worst << "); see " << written;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GalleryGolden,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

TEST(GalleryDrawing, IsTheSameBytesEveryRun) {
    const auto first = GalleryFrame(540, 960).Pixels();
    const auto second = GalleryFrame(540, 960).Pixels();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second);
}
