#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class App;
class Renderer;
class SdlRenderer;

// A frame buffer without a window: SDL's software renderer on an RGBA surface. Its output is
// the same bytes on every run, so tests compare it with golden images.
// Writes bytes a run produced (a screenshot, a picture) to a regular file, or a device that
// takes them at once (/dev/null). A pipe, a folder or a socket is refused rather than waited
// on, and a write that fails (a full disk) leaves no partial file; `error`, when given, says why.
bool WriteOutputFile(const std::string& path, const std::string& bytes, std::string* error);

class HeadlessDisplay {
public:
    HeadlessDisplay(App& app, int width, int height);
    ~HeadlessDisplay();
    HeadlessDisplay(const HeadlessDisplay&) = delete;
    HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;

    Renderer& renderer();
    SdlRenderer& sdlRenderer() { return *renderer_; }
    SDL_Surface* surface() const { return surface_; }

    // Draws one whole frame of the app (see DrawFrame).
    void Draw();
    // Writes what was drawn as a PNG file: a regular file, or a device that takes it at once
    // (/dev/null). A pipe, a folder or a socket is refused rather than waited on, and a write
    // that fails (a full disk) fails the screenshot and leaves no partial file; `error`, when
    // given, says why.
    bool Screenshot(const std::string& path, std::string* error = nullptr);

private:
    App& app_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
