#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/sprite.h"

namespace engine {

class App;

// A picture as pixels: rows of RGBA bytes, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// How a platform turns picture files into pixels (the desktop through SDL_image).
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // An SVG rasterised at width x height pixels (0 x 0: its natural size), any other picture
    // at its own size; nothing when the bytes are no picture it reads.
    virtual std::optional<Pixels> Decode(const std::vector<std::uint8_t>& bytes, bool svg,
                                         int width, int height) = 0;
};

// The fonts installed on the device, for a platform that has any (the desktop asks
// fontconfig; a browser build ships its fonts among the assets instead).
class DeviceFonts {
public:
    virtual ~DeviceFonts() = default;
    // The file of a family in a style ("DejaVu Sans", "Bold"), if the device has exactly it.
    virtual std::optional<std::filesystem::path> Find(const std::string& family,
                                                      const std::string& style) = 0;
};

// The asset loader, an App service: every file the game reads by name (sprites, texts, fonts,
// sounds) goes through it, so another platform can put them on its own storage.
// Paths are relative to the roots ("sprites/ui/pill_button.svg"); the first root holding the
// file wins. The engine knows no roots of its own: the game adds them at start-up.
class Assets {
public:
    explicit Assets(App& app);
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    void AddRoot(std::filesystem::path root);
    // The platform's picture decoder and device fonts (App::Config::platform sets them).
    void SetImageDecoder(std::unique_ptr<ImageDecoder> decoder);
    void SetDeviceFonts(std::unique_ptr<DeviceFonts> fonts);

    // The file behind an asset path, if a root holds it.
    std::optional<std::filesystem::path> Resolve(const std::string& path) const;
    std::optional<std::string> LoadText(const std::string& path) const;
    std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path) const;

    // One shared handle per path, with the natural size of the picture (an SVG's viewBox, a
    // PNG's pixels). A missing or unreadable file gives nullptr and one warning per path.
    Sprite LoadSprite(const std::string& path);

    // A new handle on the engine's own "missing picture" image, for art that could not be
    // loaded. Every call gives another handle, so two placeholders are never the same image
    // and a series with gaps cannot seem to end early.
    Sprite Placeholder() const;

    // Alpha (0..1) of the sprite at a point given as a fraction of its width and height from
    // its top left; 0 outside. Read from the sprite's own pixels, rasterised once at a modest
    // size (at most 256 x 256, one byte a pixel) and kept, so hit tests stay cheap. The kept
    // masks stay within a budget, the least recently hit-tested dropped first.
    float AlphaAt(const Sprite& sprite, Vec2 normalised);
    static constexpr std::size_t kDefaultMaskBudget = std::size_t{2} << 20;  // 32 full masks
    void SetMaskBudget(std::size_t bytes);
    std::size_t maskBytes() const { return maskBytes_; }
    std::size_t maskCount() const { return masks_.size(); }

    // The bytes of a picture file, the placeholder's own included.
    std::optional<std::vector<std::uint8_t>> PictureBytes(const std::string& path) const;
    // The picture's pixels: an SVG rasterised at width x height pixels (0 x 0: its natural
    // size), a PNG as it is. Nothing when it cannot be read or no decoder is at hand.
    std::optional<Pixels> Decode(const std::string& path, int width, int height) const;

    // A font file of the device's (not of the asset folders), if the platform has such fonts.
    std::optional<std::filesystem::path> FindDeviceFont(const std::string& family,
                                                        const std::string& style) const;

private:
    struct AlphaMask {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
        std::list<std::string>::iterator age;
    };
    const AlphaMask& MaskOf(const SpriteData& sprite);
    // Drops the least recently used masks but `keep` while over the budget.
    void DropMasks(const std::string& keep);

    App& app_;
    std::unique_ptr<ImageDecoder> decoder_;
    std::unique_ptr<DeviceFonts> deviceFonts_;
    std::vector<std::filesystem::path> roots_;
    std::unordered_map<std::string, Sprite> sprites_;
    std::unordered_set<std::string> missing_;
    std::unordered_map<std::string, AlphaMask> masks_;
    std::list<std::string> maskAges_;  // most recently used first
    std::size_t maskBytes_ = 0;
    std::size_t maskBudget_ = kDefaultMaskBudget;
};

// The asset path placeholders draw from; no file of the game has it.
inline constexpr const char* kPlaceholderSpritePath = "engine:placeholder.svg";

// True for paths the loaders rasterise as vector pictures.
bool IsSvgPath(const std::string& path);

// The natural size an SVG document declares: its viewBox, else its width and height.
std::optional<Vec2> SvgNaturalSize(const std::string& document);

}  // namespace engine
