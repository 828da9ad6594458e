#pragma once

#include "engine/core/math.h"
#include "engine/core/renderer.h"

namespace engine {

class App;

// The frame as scenes see it, an App service: its size in output pixels (kept up to date by
// whoever draws, and read by canvases between frames) and the colour it is cleared with
// before anything is drawn. A world camera paints its own background over it.
struct FrameView {
    Vec2 outputSize{1080.0f, 1920.0f};
    Color background = Color::Hex("#FAF6F0");
};

// Draws one whole frame of the app: clear with the background, then every render pass.
void DrawFrame(App& app, Renderer& renderer);

}  // namespace engine
