#include "engine/core/frame_view.h"

#include "engine/core/app.h"

namespace engine {

void DrawFrame(App& app, Renderer& renderer) {
    auto& view = app.Service<FrameView>();
    view.SetOutputSize(renderer.OutputSize());
    renderer.Clear(view.background);
    app.Service<RenderPasses>().Draw(renderer);
    renderer.EndFrame();
}

}  // namespace engine
