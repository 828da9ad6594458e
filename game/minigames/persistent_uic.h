#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class CanvasScaler;
}  // namespace engine

namespace quillory {

// A screen diagonal in inches from its size in pixels and its density in dots per inch; a
// density of 0 gives an infinite diagonal.
double ScreenDiagonalInches(int width, int height, float dpi);
// Seven inches and more is a tablet, which may rotate; anything smaller stays portrait.
bool IsTabletDiagonal(double inches);
// The canvas scaler's match for a camera aspect (width / height): narrow screens up to 0.57
// fit the reference width (0), wider ones its height (1).
float CanvasMatchForAspect(float aspect);

// The object that lives through every scene load of a run of the app. On each load it fits
// the new scene to the device (rotation on tablets, the dark background in minigames), wires
// a minigame's exit button and, on the way back to the main scene, keeps the quote screen
// from showing again. Each main scene brings one; a copy that finds another surviving
// instance removes itself.
class PersistentUIC : public engine::Component {
public:
    // The surviving instance, held by the app so that a new app starts without one.
    struct Survivor {
        engine::Ref<PersistentUIC> persistentUIC;
    };

    void ScaleUI();
    // Bound to the exit button; also the back key in a minigame.
    void ExitMinigame();

    bool isTablet() const { return isTablet_; }
    bool appStarted() const { return appStarted_; }
    const std::string& activeScene() const { return activeScene_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void OnSceneLoaded();

    bool isTablet_ = false;
    bool appStarted_ = true;
    engine::Ref<engine::CanvasScaler> canvasScaler_;
    engine::Ref<engine::Button> exitButton_;
    std::string activeScene_;
    bool subscribed_ = false;
};

}  // namespace quillory
