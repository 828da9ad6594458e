#include "engine/desktop/headless_display.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/app.h"
#include "engine/desktop/sdl_renderer.h"

namespace engine {

HeadlessDisplay::HeadlessDisplay(App& app, int width, int height) : app_(app) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        const std::string why = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error("no software renderer: " + why);
    }
    renderer_ = std::make_unique<SdlRenderer>(app, sdl_);
    app_.Service<FrameView>().SetOutputSize(
        {static_cast<float>(width), static_cast<float>(height)});
}

Renderer& HeadlessDisplay::renderer() {
    return *renderer_;
}

HeadlessDisplay::~HeadlessDisplay() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

void HeadlessDisplay::Draw() {
    DrawFrame(app_, *renderer_);
    SDL_RenderPresent(sdl_);
}

bool HeadlessDisplay::Screenshot(const std::string& path) {
    SDL_RenderFlush(sdl_);
    return IMG_SavePNG(surface_, path.c_str()) == 0;
}

}  // namespace engine
