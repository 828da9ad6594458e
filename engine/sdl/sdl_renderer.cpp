#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/sdl/freed_memory.h"
#include "engine/sdl/sdl_fonts.h"
#include "engine/sdl/sdl_images.h"

namespace engine {

namespace {

// A picture drawn at a size within this ratio of a texture it already has borrows that
// texture while its size keeps changing (a pop or a pulse), instead of being rasterised
// anew every frame; once the size holds still for a frame it gets its own.
constexpr float kBorrowRatio = 1.25f;
// No texture side beyond this; bigger draws are scaled up from it.
constexpr int kLargestSide = 4096;
// Once this much texture memory was freed, what the allocator keeps of it goes back to the
// system (see ReturnFreedMemory): a screen's worth on a tall phone.
constexpr std::size_t kReturnAfterFreed = std::size_t{8} << 20;
// A text's texture is kept this many drawn frames after its last use, so a label that blinks
// out for a frame keeps it; after that it is freed. A text that changes (the countdown, every
// second) leaves its old textures behind, and nothing would draw them again.
constexpr std::uint64_t kTextFramesKept = 8;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SdlRenderer::SdlRenderer(App& app, SDL_Renderer* renderer)
    : assets_(app.Service<Assets>()),
      fonts_(app.Service<TextEngine>().fonts()),
      renderer_(renderer) {
    // Textures made by SDL itself (none of ours) follow the hint; ours set linear one by one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

SdlRenderer::~SdlRenderer() {
    for (auto& [path, textures] : sprites_)
        for (auto& [size, texture] : textures.sizes) SDL_DestroyTexture(texture.texture);
    for (auto& [id, text] : texts_) SDL_DestroyTexture(text.texture);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Clear(const Color& color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderer::SetTextureBudget(std::size_t bytes) {
    budget_ = bytes;
    Evict();
}

std::size_t SdlRenderer::textureBudget() const {
    if (budget_) return *budget_;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const std::size_t screen =
        static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)) * 4;
    return std::max(kLeastTextureBudget, kScreensOfTextures * screen);
}

SdlRenderer::Texture* SdlRenderer::Make(const SpriteData& sprite, int width, int height) {
    // The rasteriser keeps the picture's proportions; size it by the axis that needs more
    // pixels so a stretched draw only ever shrinks the other one.
    int askW = width;
    int askH = height;
    if (width > 0 && height > 0 && sprite.width > 0 && sprite.height > 0) {
        const bool byWidth = static_cast<float>(width) / static_cast<float>(sprite.width) >=
                             static_cast<float>(height) / static_cast<float>(sprite.height);
        (byWidth ? askH : askW) = 0;
    }
    SDL_Surface* surface = RasteriseSurface(assets_, sprite.path, askW, askH);
    if (!surface) return nullptr;
    ++rasterisations_;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const std::pair<int, int> key{width, height};
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    ages_.push_front({sprite.path, key, 0, bytes, frame_});
    sprites_[sprite.path].sizes[key] = {texture, w, h, ages_.begin()};
    Texture& entry = sprites_[sprite.path].sizes[key];
    bytes_ += bytes;
    Evict();
    return &entry;
}

SdlRenderer::Texture* SdlRenderer::SpriteTexture(const SpriteData& sprite, int width, int height,
                                                 bool mayBorrow) {
    if (!IsSvgPath(sprite.path)) width = height = 0;  // bitmaps have one size
    SpriteTextures& textures = sprites_[sprite.path];
    const std::pair<int, int> key{width, height};
    const bool steady = textures.lastRequest == key;
    textures.lastRequest = key;
    if (auto it = textures.sizes.find(key); it != textures.sizes.end()) {
        Use(it->second);
        return &it->second;
    }
    if (!steady && mayBorrow) {
        Texture* nearest = nullptr;
        float best = kBorrowRatio;
        for (auto& [size, texture] : textures.sizes) {
            const float rx = static_cast<float>(std::max(size.first, width)) /
                             static_cast<float>(std::max(1, std::min(size.first, width)));
            const float ry = static_cast<float>(std::max(size.second, height)) /
                             static_cast<float>(std::max(1, std::min(size.second, height)));
            if (std::max(rx, ry) < best) {
                best = std::max(rx, ry);
                nearest = &texture;
            }
        }
        if (nearest) {
            Use(*nearest);
            return nearest;
        }
    }
    return Make(sprite, width, height);
}

void SdlRenderer::Use(Texture& texture) {
    ages_.splice(ages_.begin(), ages_, texture.age);
    texture.age->lastFrame = frame_;
}

void SdlRenderer::Free(const Age& age) {
    if (age.path.empty()) {
        auto it = texts_.find(age.textId);
        bytes_ -= it->second.age->bytes;
        freedSinceReturn_ += it->second.age->bytes;
        SDL_DestroyTexture(it->second.texture);
        texts_.erase(it);
        return;
    }
    auto found = sprites_.find(age.path);
    auto it = found->second.sizes.find(age.size);
    bytes_ -= it->second.age->bytes;
    freedSinceReturn_ += it->second.age->bytes;
    SDL_DestroyTexture(it->second.texture);
    found->second.sizes.erase(it);
    // A picture no longer drawn at any size leaves nothing behind.
    if (found->second.sizes.empty()) sprites_.erase(found);
}

void SdlRenderer::Evict() {
    if (bytes_ <= (budget_ ? *budget_ : kLeastTextureBudget)) return;  // spares the size query
    const std::size_t budget = textureBudget();
    while (bytes_ > budget && !ages_.empty()) {
        const Age& oldest = ages_.back();
        // Newer ones were used later still: all of them belong to this frame.
        if (oldest.lastFrame == frame_) return;
        Free(oldest);
        ages_.pop_back();
    }
}

void SdlRenderer::EndFrame() {
    drawnBytes_ = 0;
    for (const Age& age : ages_) {
        if (age.lastFrame != frame_) break;
        drawnBytes_ += age.bytes;
    }
    Evict();
    ++frame_;
    if (frame_ <= kTextFramesKept) return;
    const std::uint64_t oldest = frame_ - kTextFramesKept;
    for (auto it = texts_.begin(); it != texts_.end();) {
        const AgeList::iterator age = it->second.age;
        ++it;
        if (age->lastFrame >= oldest) continue;
        Free(*age);
        ages_.erase(age);
    }
    if (freedSinceReturn_ >= kReturnAfterFreed) {
        ReturnFreedMemory();
        freedSinceReturn_ = 0;
    }
}

void SdlRenderer::Copy(SDL_Texture* texture, int width, int height, const Rect& dest, float degrees,
                       Vec2 pivot, const Color& tint, bool mirrored) {
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
    // Modulation off for plain copies: SDL's software renderer pays dearly for it.
    const bool plain = tint == Color::White();
    SDL_SetTextureColorMod(texture, plain ? 255 : Channel(tint.r), plain ? 255 : Channel(tint.g),
                           plain ? 255 : Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, plain ? 255 : Channel(tint.a));
    const float dw = static_cast<float>(width) - dest.w;
    const float dh = static_cast<float>(height) - dest.h;
    if (!mirrored && degrees == 0.0f && std::fabs(dw) <= 1.0f && std::fabs(dh) <= 1.0f) {
        // Pixel for pixel on whole pixels, centred on dest: the fast blit, and crisp. The
        // rasteriser rounds sizes up, so a texture may be a pixel larger than asked.
        const SDL_Rect to{static_cast<int>(std::lround(dest.x - dw * 0.5f)),
                          static_cast<int>(std::lround(dest.y - dh * 0.5f)), width, height};
        SDL_RenderCopy(renderer_, texture, nullptr, &to);
        return;
    }
    const SDL_FRect to{dest.x, dest.y, dest.w, dest.h};
    if (!mirrored && degrees == 0.0f) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &to);
        return;
    }
    const SDL_FPoint centre{pivot.x * dest.w, pivot.y * dest.h};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &to, static_cast<double>(degrees), &centre,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const Rect& dest, float clockwiseDegrees,
                             Vec2 pivot, const Color& tint) {
    DrawSpriteFlipped(sprite, dest, clockwiseDegrees, pivot, tint, false);
}

void SdlRenderer::DrawSpriteMirrored(const Sprite& sprite, const Rect& dest, float clockwiseDegrees,
                                     Vec2 pivot, const Color& tint) {
    DrawSpriteFlipped(sprite, dest, clockwiseDegrees, pivot, tint, true);
}

void SdlRenderer::DrawSpriteFlipped(const Sprite& sprite, const Rect& dest, float clockwiseDegrees,
                                    Vec2 pivot, const Color& tint, bool mirrored) {
    if (!sprite || dest.w <= 0 || dest.h <= 0 || tint.a <= 0) return;
    const int w = std::clamp(static_cast<int>(std::lround(dest.w)), 1, kLargestSide);
    const int h = std::clamp(static_cast<int>(std::lround(dest.h)), 1, kLargestSide);
    Texture* texture = SpriteTexture(*sprite, w, h);
    if (!texture) return;
    Copy(texture->texture, texture->width, texture->height, dest, clockwiseDegrees, pivot, tint,
         mirrored);
}

void SdlRenderer::DrawSpriteParts(const Sprite& sprite, Vec2 size, const SpritePart* parts,
                                  int count, const Color& tint, bool settled) {
    if (!sprite || count <= 0 || tint.a <= 0) return;
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
    const int w = std::clamp(static_cast<int>(std::lround(size.x)), 1, kLargestSide);
    const int h = std::clamp(static_cast<int>(std::lround(size.y)), 1, kLargestSide);
    // One texture for every part, so the parts always match.
    Texture* texture = SpriteTexture(*sprite, w, h, !settled);
    if (!texture) return;
    // The texture may be a pixel larger than asked, or one of a near size borrowed for now:
    // each part is cut at the same place of the picture.
    const float sx = static_cast<float>(texture->width) / static_cast<float>(w);
    const float sy = static_cast<float>(texture->height) / static_cast<float>(h);
    const bool plain = tint == Color::White();
    SDL_SetTextureColorMod(texture->texture, plain ? 255 : Channel(tint.r),
                           plain ? 255 : Channel(tint.g), plain ? 255 : Channel(tint.b));
    SDL_SetTextureAlphaMod(texture->texture, plain ? 255 : Channel(tint.a));
    for (int i = 0; i < count; ++i) {
        const Rect& source = parts[i].source;
        const Rect& dest = parts[i].dest;
        if (dest.w <= 0 || dest.h <= 0 || source.w <= 0 || source.h <= 0) continue;
        const SDL_Rect from{static_cast<int>(std::lround(source.x * sx)),
                            static_cast<int>(std::lround(source.y * sy)),
                            std::max(1, static_cast<int>(std::lround(source.w * sx))),
                            std::max(1, static_cast<int>(std::lround(source.h * sy)))};
        const SDL_FRect to{dest.x, dest.y, dest.w, dest.h};
        SDL_RenderCopyF(renderer_, texture->texture, &from, &to);
    }
}

void SdlRenderer::FillRect(const Rect& dest, const Color& color) {
    if (color.a <= 0 || dest.w <= 0 || dest.h <= 0) return;
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a < 1.0f ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    // Whole pixels: a rectangle's edges land where its neighbours' do.
    const float x0 = std::round(dest.x);
    const float y0 = std::round(dest.y);
    const SDL_FRect to{x0, y0, std::round(dest.x + dest.w) - x0, std::round(dest.y + dest.h) - y0};
    SDL_RenderFillRectF(renderer_, &to);
}

void SdlRenderer::PushClip(const Rect& clip) {
    SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)), 0, 0};
    r.w = static_cast<int>(std::ceil(clip.x + clip.w)) - r.x;
    r.h = static_cast<int>(std::ceil(clip.y + clip.h)) - r.y;
    if (!clips_.empty()) {
        SDL_Rect both;
        if (SDL_IntersectRect(&clips_.back(), &r, &both) == SDL_TRUE) {
            r = both;
        } else {
            r = {0, 0, 0, 0};
        }
    }
    clips_.push_back(r);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    // SDL takes an empty rectangle as "no clipping"; an empty clip is handled by drawing
    // nothing instead.
    if (clips_.empty() || clips_.back().w <= 0 || clips_.back().h <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
}

SDL_Texture* SdlRenderer::TextTextureOf(const TextBlock& block) {
    if (auto it = texts_.find(block.id); it != texts_.end()) {
        Use(it->second);
        return it->second.texture;
    }
    const int w = static_cast<int>(block.size.x);
    const int h = static_cast<int>(block.size.y);
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    // Transparent white, so blending white glyphs onto it keeps their edges white, not grey.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    for (const TextRun& run : block.runs) {
        if (run.text.find_first_not_of(" \t") == std::string::npos) continue;
        TTF_Font* font = TtfFontOf(fonts_.Get(run.pixelSize, run.style));
        if (!font) continue;
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) continue;
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
        SDL_Rect at{static_cast<int>(std::lround(run.x)), static_cast<int>(std::lround(run.top)),
                    glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, canvas, &at);
        SDL_FreeSurface(glyphs);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    SDL_FreeSurface(canvas);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    ages_.push_front({{}, {w, h}, block.id, bytes, frame_});
    texts_[block.id] = {texture, w, h, ages_.begin()};
    bytes_ += bytes;
    Evict();
    return texture;
}

void SdlRenderer::DrawText(const TextBlock& block, const Rect& dest, float clockwiseDegrees,
                           Vec2 pivot, const Color& color) {
    if (color.a <= 0 || dest.w <= 0 || dest.h <= 0) return;
    SDL_Texture* texture = TextTextureOf(block);
    if (!texture) return;
    Copy(texture, static_cast<int>(block.size.x), static_cast<int>(block.size.y), dest,
         clockwiseDegrees, pivot, color);
}

}  // namespace engine
