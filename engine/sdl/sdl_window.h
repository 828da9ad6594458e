#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/platform.h"

namespace engine {

class Log;

struct WindowOptions {
    std::string title = "The Quillory";
    // Names what the game leaves on the desktop (its notification timers, its icon cache).
    std::string appId = "quillory";
    int width = 540;  // window size in window coordinates; portrait like a phone
    int height = 960;
    // A picture file (SVG or PNG) for the window icon; none when empty.
    std::string iconPath;
    bool vsync = true;
    // Screen density to report instead of the display's, for trying the phone and tablet
    // layouts on one monitor.
    std::optional<float> dpi;
    // Longest frame time handed to the game: after a stall (a debugger, a dragged window) the
    // game moves on by this much, not by the whole gap.
    float maxFrameTime = 0.1f;
    // Ends the loop right after the first frame was presented (start-up measurements).
    bool exitAfterFirstFrame = false;
};

// The game's window and SDL's renderer for it. Owns SDL's video subsystem while it lives.
class SdlWindow {
public:
    // Null when there is no display to open a window on; error then says why in one line.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, Log& log,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Presenting waits for the display's refresh.
    bool vsync() const { return vsync_; }
    // Window coordinates (what SDL's mouse events use) and output pixels (what is drawn).
    Vec2 windowSize() const;
    Vec2 outputSize() const;
    float dpi() const;
    // Keeps a portrait window from being dragged wider than tall.
    void FitOrientation(Orientation orientation);

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
    std::optional<float> dpi_;
    float portraitAspect_;  // width / height
};

// The line shown when the game cannot open its window.
std::string NoDisplayMessage(const std::string& title, const std::string& reason);

}  // namespace engine
