#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Every stage of every Thing stands on its own shadow: the lowest part of the figure, right
// above the shadow, reaches down to the shadow's middle line. Only the grown butterfly flies,
// and its shadow lies well below it. Measured on the pictures as the game rasterises them.

namespace {

constexpr int kPixels = 500;  // the 1000-unit picture at half size

struct Shadow {
    float cx = 0, cy = 0, rx = 0, ry = 0;
};

// The number that follows `before` in text, from `from` on; npos when there is none.
std::size_t NumberAfter(const std::string& text, const std::string& before, std::size_t from,
                        float& out) {
    const std::size_t at = text.find(before, from);
    if (at == std::string::npos) return at;
    out = std::stof(text.substr(at + before.size(), 16));
    return at + before.size();
}

bool ReadShadow(const std::string& svg, Shadow& out) {
    // <circle cx="0" cy="0" r="R" fill="url(#shadow...)" transform="translate(X Y) scale(1 K)"/>
    const std::size_t fill = svg.find("fill=\"url(#shadow");
    if (fill == std::string::npos) return false;
    const std::size_t tag = svg.rfind("<circle", fill);
    float squash = 0.0f;
    if (tag == std::string::npos || NumberAfter(svg, " r=\"", tag, out.rx) > fill) return false;
    const std::size_t translate = NumberAfter(svg, "translate(", fill, out.cx);
    if (translate == std::string::npos) return false;
    out.cy = std::stof(svg.substr(svg.find(' ', translate) + 1, 16));
    if (NumberAfter(svg, "scale(1 ", translate, squash) == std::string::npos) return false;
    out.ry = out.rx * squash;
    return true;
}

// The lowest row, in picture units, where the figure is drawn (nearly opaque: a shadow alone
// is at most half opaque) within the middle of the shadow's width; -1 when there is none.
float FigureBottom(SDL_Surface* image, const Shadow& shadow) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    const float unit = static_cast<float>(kPixels) / 1000.0f;
    const int x0 = std::max(0, static_cast<int>((shadow.cx - 0.7f * shadow.rx) * unit));
    const int x1 = std::min(rgba->w, static_cast<int>((shadow.cx + 0.7f * shadow.rx) * unit));
    float bottom = -1.0f;
    for (int y = rgba->h - 1; y >= 0 && bottom < 0; --y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = x0; x < x1; ++x)
            if (row[x * 4 + 3] > 160) {
                bottom = static_cast<float>(y + 1) / unit;
                break;
            }
    }
    SDL_FreeSurface(rgba);
    return bottom;
}

}  // namespace

TEST(ThingArt, EveryStageStandsOnItsShadowAndOnlyTheFlyingButterflyHovers) {
    const std::filesystem::path things =
        std::filesystem::path(QUILLORY_ASSET_DIR) / "sprites/things";
    int checked = 0;
    for (const char* kind :
         {"heart", "heart_dark", "butterfly", "flower", "kimon", "egg", "cake"}) {
        for (int stage = 1;; ++stage) {
            const auto path =
                things / kind / (std::string(kind) + "_" + std::to_string(stage) + ".svg");
            if (!std::filesystem::exists(path)) break;
            SCOPED_TRACE(path.filename().string());
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            Shadow shadow;
            ASSERT_TRUE(ReadShadow(text.str(), shadow)) << "no shadow";
            SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
            SDL_Surface* image = rw ? IMG_LoadSizedSVG_RW(rw, kPixels, kPixels) : nullptr;
            if (rw) SDL_RWclose(rw);
            ASSERT_NE(image, nullptr);
            const float bottom = FigureBottom(image, shadow);
            SDL_FreeSurface(image);
            ASSERT_GT(bottom, 0.0f) << "nothing drawn above the shadow";
            const bool flies = std::string(kind) == "butterfly" && stage == 7;
            if (flies) {
                EXPECT_LT(bottom, shadow.cy - 100.0f) << "the flying butterfly sits on its shadow";
            } else {
                // Down to the shadow's middle, give or take its own half height.
                EXPECT_NEAR(bottom, shadow.cy, shadow.ry + 8.0f)
                    << "the figure ends at " << bottom << ", its shadow lies at " << shadow.cy;
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 8 + 8 + 7 + 8 + 6 + 6 + 7);
}
