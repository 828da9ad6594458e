#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/renderer.h"

namespace engine {

// How a platform draws a picture away from the screen: with the renderer it draws the screen
// with, onto a frame of its own, read back and encoded as PNG.
class PictureRenderer {
public:
    virtual ~PictureRenderer() = default;
    // Draws `draw` onto a width x height picture (output pixels, origin top left) and puts its
    // PNG bytes in `png`; false with the reason in `error` when that cannot be done.
    virtual bool DrawPng(int width, int height, const std::function<void(Renderer&)>& draw,
                         std::string& png, std::string& error) = 0;
};

// Pictures drawn away from the screen (a picture to share), an App service; the platform
// lends it its picture renderer (App::Config::platform). Without one nothing is drawn.
class Pictures {
public:
    void SetRenderer(std::unique_ptr<PictureRenderer> renderer) { renderer_ = std::move(renderer); }
    bool available() const { return renderer_ != nullptr; }
    // The largest side a picture may have: what every renderer can make as one texture.
    static constexpr int kMaxSide = 4096;
    bool DrawPng(int width, int height, const std::function<void(Renderer&)>& draw,
                 std::string& png, std::string& error) {
        if (!renderer_) {
            error = "this platform draws no pictures";
            return false;
        }
        if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
            error = "no picture of that size";
            return false;
        }
        return renderer_->DrawPng(width, height, draw, png, error);
    }

private:
    std::unique_ptr<PictureRenderer> renderer_;
};

}  // namespace engine
