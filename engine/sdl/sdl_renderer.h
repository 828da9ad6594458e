#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/frame_view.h"
#include "engine/core/renderer.h"
#include "engine/platform/text_layout.h"

namespace engine {

class App;
class Assets;

// engine::Renderer over an SDL_Renderer (software or accelerated), which it does not own.
// Sprites become textures at the pixel size they are drawn (an SVG is rasterised again for a
// new size, PNGs are kept at their own size). Text blocks become one texture each, white,
// tinted when drawn, and are freed a few frames after they were last drawn. All textures
// together stay within a memory budget, least recently used out first; what the frame being
// drawn uses is never freed, so a screen that needs more than the budget is drawn whole and
// the budget is exceeded by that screen alone.
class SdlRenderer : public Renderer, public TextRenderer {
public:
    SdlRenderer(App& app, SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vec2 OutputSize() const override;
    void Clear(const Color& color) override;
    void DrawSprite(const Sprite& sprite, const Rect& dest, float clockwiseDegrees, Vec2 pivot,
                    const Color& tint) override;
    void DrawSpriteMirrored(const Sprite& sprite, const Rect& dest, float clockwiseDegrees,
                            Vec2 pivot, const Color& tint) override;
    void DrawSpriteParts(const Sprite& sprite, Vec2 size, const SpritePart* parts, int count,
                         const Color& tint, bool settled) override;
    void FillRect(const Rect& dest, const Color& color) override;
    void PushClip(const Rect& clip) override;
    void PopClip() override;
    void DrawText(const TextBlock& block, const Rect& dest, float clockwiseDegrees, Vec2 pivot,
                  const Color& color) override;
    // Frees the textures of texts that the last few frames did not draw, and whatever else
    // this frame did not draw while all of them are over the budget.
    void EndFrame() override;

    SDL_Renderer* sdl() const { return renderer_; }
    // Unless set, the budget follows the output: kScreensOfTextures screens' worth of pixels
    // (a frame of the main screen with the menu over it draws about three), at least
    // kLeastTextureBudget. On a tall phone (1080 x 1920) that is 32 MiB.
    static constexpr std::size_t kScreensOfTextures = 4;
    static constexpr std::size_t kLeastTextureBudget = std::size_t{8} << 20;
    void SetTextureBudget(std::size_t bytes);
    std::size_t textureBudget() const;
    std::size_t textureBytes() const { return bytes_; }
    // The bytes of the textures the last whole frame drew: what the budget must hold to draw
    // a frame without making any texture again.
    std::size_t drawnBytes() const { return drawnBytes_; }
    std::size_t textTextureCount() const { return texts_.size(); }
    // How many times a picture was rasterised into a texture: the cost a cache saves.
    int rasterisations() const { return rasterisations_; }

private:
    // One list orders every texture by last use, sprites and texts alike.
    struct Age {
        std::string path;  // empty for a text
        std::pair<int, int> size;
        std::uint64_t textId = 0;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;  // the drawn frame that last used it
    };
    using AgeList = std::list<Age>;
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        AgeList::iterator age;
    };
    struct SpriteTextures {
        std::pair<int, int> lastRequest{0, 0};
        std::map<std::pair<int, int>, Texture> sizes;
    };

    // mayBorrow: a size not yet rasterised may use a texture of a near size while it keeps
    // changing.
    Texture* SpriteTexture(const SpriteData& sprite, int width, int height, bool mayBorrow = true);
    Texture* Make(const SpriteData& sprite, int width, int height);
    SDL_Texture* TextTextureOf(const TextBlock& block);
    void DrawSpriteFlipped(const Sprite& sprite, const Rect& dest, float clockwiseDegrees,
                           Vec2 pivot, const Color& tint, bool mirrored);
    void Copy(SDL_Texture* texture, int width, int height, const Rect& dest, float degrees,
              Vec2 pivot, const Color& tint, bool mirrored = false);
    // Marks a texture drawn in this frame.
    void Use(Texture& texture);
    // Frees the least recently used textures not drawn in this frame while over the budget.
    void Evict();
    void Free(const Age& age);
    void ApplyClip();

    Assets& assets_;
    Fonts& fonts_;
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SpriteTextures> sprites_;
    std::unordered_map<std::uint64_t, Texture> texts_;
    AgeList ages_;  // most recent first
    std::size_t bytes_ = 0;
    std::optional<std::size_t> budget_;  // set by SetTextureBudget
    std::size_t drawnBytes_ = 0;
    std::size_t freedSinceReturn_ = 0;  // bytes of textures freed since memory was handed back
    int rasterisations_ = 0;
    std::uint64_t frame_ = 0;  // frames drawn so far
    std::vector<SDL_Rect> clips_;
};

}  // namespace engine
