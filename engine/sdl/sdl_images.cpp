/*
 * Turns the encoded bytes of a picture into pixels with SDL_image. SurfaceOf does the loading for
 * both entry points: Decode copies the result into tightly packed RGBA, while RasteriseSurface
 * hands the surface itself to the caller, in whatever format the loader chose.
 */
#include "engine/sdl/sdl_images.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {

namespace {

// Width and height count only for an SVG. Null for empty bytes or a picture that cannot be read.
SDL_Surface* SurfaceOf(const std::vector<std::uint8_t>& bytes, bool svg, int width, int height) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    // Neither loader closes the stream: the SVG one never does, and the 0 tells the other not to.
    // The surface does not need it any more.
    SDL_RWclose(rw);
    return surface;
}

}  // namespace

std::optional<Pixels> SdlImageDecoder::Decode(const std::vector<std::uint8_t>& bytes, bool svg,
                                              int width, int height) {
    SDL_Surface* raw = SurfaceOf(bytes, svg, width, height);
    if (!raw) return std::nullopt;
    std::optional<Pixels> out;
    // Loaded surfaces come in various formats; this one fixes the byte order as R, G, B, A.
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0)) {
        Pixels pixels;
        pixels.width = rgba->w;
        pixels.height = rgba->h;
        const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
        pixels.rgba.resize(row * static_cast<std::size_t>(rgba->h));
        SDL_LockSurface(rgba);
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
        // Copied row by row because a surface's rows may be padded: a row 3 pixels wide is 12
        // bytes here, whatever the pitch.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(pixels.rgba.data() + row * static_cast<std::size_t>(y),
                        source + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        out = std::move(pixels);
    }
    SDL_FreeSurface(raw);
    // Still empty when the conversion failed.
    return out;
}

SDL_Surface* RasteriseSurface(const Assets& assets, const std::string& path, int width,
                              int height) {
    const auto bytes = assets.PictureBytes(path);
    return bytes ? SurfaceOf(*bytes, IsSvgPath(path), width, height) : nullptr;
}

}  // namespace engine
