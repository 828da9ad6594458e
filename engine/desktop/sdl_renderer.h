#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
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
// new size, PNGs are kept at their own size) and are kept within a memory budget, least
// recently used first out. Text blocks become one texture each, white, tinted when drawn.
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
    void FillRect(const Rect& dest, const Color& color) override;
    void PushClip(const Rect& clip) override;
    void PopClip() override;
    void DrawText(const TextBlock& block, const Rect& dest, float clockwiseDegrees, Vec2 pivot,
                  const Color& color) override;
    // Frees the textures of texts that the last few frames did not draw.
    void EndFrame() override;

    SDL_Renderer* sdl() const { return renderer_; }
    void SetTextureBudget(std::size_t bytes);
    std::size_t textureBytes() const { return bytes_; }
    std::size_t textTextureCount() const { return texts_.size(); }
    // How many times a picture was rasterised into a texture: the cost a cache saves.
    int rasterisations() const { return rasterisations_; }

private:
    // One list orders every texture by last use, sprites and texts alike.
    struct Age {
        std::string path;  // empty for a text
        std::pair<int, int> size;
        std::uint64_t textId = 0;
    };
    using AgeList = std::list<Age>;
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::size_t bytes = 0;
        AgeList::iterator age;
        std::uint64_t lastFrame = 0;  // texts: the drawn frame that last used it
    };
    struct SpriteTextures {
        std::pair<int, int> lastRequest{0, 0};
        std::map<std::pair<int, int>, Texture> sizes;
    };

    Texture* SpriteTexture(const SpriteData& sprite, int width, int height);
    Texture* Make(const SpriteData& sprite, int width, int height);
    SDL_Texture* TextTextureOf(const TextBlock& block);
    void DrawSpriteFlipped(const Sprite& sprite, const Rect& dest, float clockwiseDegrees,
                           Vec2 pivot, const Color& tint, bool mirrored);
    void Copy(SDL_Texture* texture, int width, int height, const Rect& dest, float degrees,
              Vec2 pivot, const Color& tint, bool mirrored = false);
    void Evict();
    void ApplyClip();

    Assets& assets_;
    Fonts& fonts_;
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SpriteTextures> sprites_;
    std::unordered_map<std::uint64_t, Texture> texts_;
    AgeList ages_;  // most recent first
    std::size_t bytes_ = 0;
    std::size_t budget_ = std::size_t{128} << 20;
    int rasterisations_ = 0;
    std::uint64_t frame_ = 0;  // frames drawn so far
    std::vector<SDL_Rect> clips_;
};

}  // namespace engine
