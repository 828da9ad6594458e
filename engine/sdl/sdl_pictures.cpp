/*
 * Draws pictures off screen and encodes surfaces as PNG bytes in a string. DrawPng builds a
 * surface with a software renderer of its own, lets the caller's function draw on it and passes
 * the result to EncodePng, which the headless display uses for its screenshots too.
 */
#include "engine/sdl/sdl_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/sdl/sdl_renderer.h"

namespace engine {

// Replaces what `png` held. After a failure it may contain part of a picture, so the bytes count
// only when this returns true.
bool EncodePng(SDL_Surface* surface, std::string& png, std::string& error) {
    png.clear();
    // Into memory: SDL_image does not look at what its writes return, so whoever writes the
    // bytes out checks every write itself.
    SDL_RWops* memory = SDL_AllocRW();
    if (!memory) {
        error = SDL_GetError();
        return false;
    }
    memory->type = SDL_RWOPS_UNKNOWN;
    memory->hidden.unknown.data1 = &png;
    // The stream can only be appended to: size and seek report failure, and read gives nothing.
    memory->size = [](SDL_RWops*) -> Sint64 { return -1; };
    memory->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    memory->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    memory->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // Returning the full count tells SDL that every item was written.
        return count;
    };
    // Frees only the stream's own structure; the string belongs to the caller.
    memory->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    // The 1 has SDL_image close the stream, which frees it through the close function above.
    if (IMG_SavePNG_RW(surface, memory, 1) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

bool SdlPictureRenderer::DrawPng(int width, int height, const std::function<void(Renderer&)>& draw,
                                 std::string& png, std::string& error) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return false;
    }
    // Declared outside the block because the block's end destroys the SdlRenderer, which has to
    // happen while the SDL renderer under it still exists.
    bool ok = false;
    {
        // Its own textures: the screen's renderer and its cache are left as they are.
        SdlRenderer renderer(app_, sdl);
        draw(renderer);
        // Carries out the batched draw calls; without it the encoder could read a surface that
        // lacks some of them.
        SDL_RenderFlush(sdl);
        ok = EncodePng(surface, png, error);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
