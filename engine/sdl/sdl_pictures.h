#pragma once

#include <string>

#include "engine/platform/pictures.h"

struct SDL_Surface;

namespace engine {

class App;

// The surface's pixels as PNG bytes, encoded in memory; false with SDL's reason in `error`.
bool EncodePng(SDL_Surface* surface, std::string& png, std::string& error);

// Pictures drawn by SDL's software renderer on an RGBA surface of their own, with the same
// drawing of sprites and text as the screen (SdlRenderer): the same bytes on every run and on
// every platform SDL runs on.
class SdlPictureRenderer : public PictureRenderer {
public:
    explicit SdlPictureRenderer(App& app) : app_(app) {}
    bool DrawPng(int width, int height, const std::function<void(Renderer&)>& draw,
                 std::string& png, std::string& error) override;

private:
    App& app_;
};

}  // namespace engine
