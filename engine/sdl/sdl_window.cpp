#include "engine/sdl/sdl_window.h"

#include <SDL_image.h>

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

namespace {

// SDL falls back to drivers that draw into memory when there is no window system. A game
// window nobody can see would run on silently, so those count as "no display" unless they
// were asked for (tests and measurements set SDL_VIDEODRIVER).
bool IsInvisibleDriverByDefault() {
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current) return true;
    const std::string_view driver(current);
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Surface* LoadIcon(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    const bool svg = path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    if (!svg) return IMG_Load_RW(file, 1);
    // Title bars and task switchers show icons at 64 pixels or less: 128 is sharp everywhere
    // and four times cheaper to rasterise at start-up than 256.
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(file, 128, 128);
    SDL_RWclose(file);  // the sized SVG loader leaves its source open
    return icon;
}

}  // namespace

std::string NoDisplayMessage(const std::string& title, const std::string& reason) {
    return title + " needs a display: " + reason + " (set DISPLAY or use --headless)";
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, Log& log,
                                           std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = NoDisplayMessage(options.title, SDL_GetError());
        return nullptr;
    }
    if (IsInvisibleDriverByDefault()) {
        error = NoDisplayMessage(options.title, "no window system was found");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = NoDisplayMessage(options.title, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        log.Info(std::string("no accelerated renderer (") + SDL_GetError() +
                 "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = NoDisplayMessage(options.title, SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (!options.iconPath.empty()) {
        if (SDL_Surface* icon = LoadIcon(options.iconPath)) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        } else {
            log.Warning("no window icon from " + options.iconPath + ": " + SDL_GetError());
        }
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, options));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options)
    : window_(window),
      renderer_(renderer),
      dpi_(options.dpi),
      portraitAspect_(options.width < options.height
                          ? static_cast<float>(options.width) / static_cast<float>(options.height)
                          : 9.0f / 16.0f) {
    // SDL's software renderer reports vsync but copies to the window without waiting.
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
             (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::outputSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return windowSize();
    return {static_cast<float>(w), static_cast<float>(h)};
}

float SdlWindow::dpi() const {
    if (dpi_) return *dpi_;
    float diagonal = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0 &&
        diagonal > 0.0f)
        return diagonal;
    // Unknown: a desktop monitor's customary 96 per inch, in output pixels.
    const Vec2 window = windowSize();
    return window.x > 0.0f ? 96.0f * outputSize().x / window.x : 96.0f;
}

void SdlWindow::FitOrientation(Orientation orientation) {
    if (orientation != Orientation::Portrait) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= h) return;
    SDL_SetWindowSize(window_,
                      std::max(1, static_cast<int>(static_cast<float>(h) * portraitAspect_)), h);
}

}  // namespace engine
