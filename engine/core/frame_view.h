#pragma once

#include "engine/core/math.h"
#include "engine/core/renderer.h"
#include "engine/core/wake_signal.h"

namespace engine {

class App;

// The frame as scenes see it, an App service: its size in output pixels (kept up to date by
// whoever draws, and read by canvases between frames) and the colour it is cleared with
// before anything is drawn. A world camera paints its own background over it.
class FrameView {
public:
    Vec2 outputSize() const { return outputSize_; }
    // A new size raises `resized`.
    void SetOutputSize(Vec2 size) {
        if (size == outputSize_) return;
        outputSize_ = size;
        resized.Raise();
    }

    Color background = Color::Hex("#FAF6F0");
    // Raised when the output takes another size: what only follows the size of the screen
    // sleeps on it.
    WakeSignal resized;

private:
    Vec2 outputSize_{1080.0f, 1920.0f};
};

// Draws one whole frame of the app: clear with the background, then every render pass.
void DrawFrame(App& app, Renderer& renderer);

}  // namespace engine
