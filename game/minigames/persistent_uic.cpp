#include "game/minigames/persistent_uic.h"

#include <cmath>
#include <limits>

#include "engine/core/app.h"
#include "engine/core/frame_view.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "game/core/palette.h"
#include "game/core/saved_keys.h"
#include "game/core/scene_names.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

namespace {

constexpr double kTabletInches = 7.0;
constexpr float kNarrowAspect = 0.57f;
constexpr engine::Color kDarkGrey = palette::dark::kBackground;

}  // namespace

double ScreenDiagonalInches(int width, int height, float dpi) {
    if (dpi == 0.0f) return std::numeric_limits<double>::infinity();
    const double h = static_cast<double>(height) / static_cast<double>(dpi);
    const double w = static_cast<double>(width) / static_cast<double>(dpi);
    return std::sqrt(h * h + w * w);
}

bool IsTabletDiagonal(double inches) {
    return inches >= kTabletInches;
}

float CanvasMatchForAspect(float aspect) {
    return aspect <= kNarrowAspect ? 0.0f : 1.0f;
}

void PersistentUIC::OnEnable() {
    // The app keeps a listener as long as its owner lives; while this component is disabled
    // the handler does nothing, as if it had unsubscribed.
    if (subscribed_) return;
    subscribed_ = true;
    app().OnSceneLoaded(this, [this](const std::string&) {
        if (isActiveAndEnabled()) OnSceneLoaded();
    });
}

void PersistentUIC::OnSceneLoaded() {
    engine::App& a = app();
    activeScene_ = a.activeSceneName();
    SetUpdating(true);

    auto& survivor = a.Service<Survivor>().persistentUIC;
    if (!survivor) {
        survivor = this;
        a.DontDestroyOnLoad(gameObject());
    } else if (survivor.TryGet() != this) {
        a.Destroy(&gameObject());
    }

    auto& platform = a.Service<engine::Platform>();
    const engine::ScreenInfo screen = platform.screen();
    if (IsTabletDiagonal(ScreenDiagonalInches(screen.width, screen.height, screen.dpi)))
        isTablet_ = true;

    if (activeScene_ != scenes::kStandard) {
        appStarted_ = false;
        if (a.store().GetInt(keys::kDarkmode) == 1)
            if (auto* camera = a.FindObjectOfType<engine::Camera>())
                camera->backgroundColor = kDarkGrey;
        exitButton_ = a.Find("ExitButton")->GetComponent<engine::Button>();
        exitButton_->onClick.AddListener([this] { ExitMinigame(); });
    } else if (!appStarted_) {
        // Back from a minigame: the quotation was shown when the app started.
        UIController* controller = a.FindObjectOfType<UIController>();
        controller->quoteScreenActive = false;
        controller->quoteScreen->SetActive(false);
    }

    platform.SetOrientation(isTablet_ ? engine::Orientation::AutoRotation
                                      : engine::Orientation::Portrait);
    engine::Canvas* canvas = a.FindObjectOfType<engine::Canvas>();
    canvasScaler_ = canvas ? canvas->gameObject().GetComponent<engine::CanvasScaler>() : nullptr;
}

void PersistentUIC::ScaleUI() {
    engine::CanvasScaler* scaler = canvasScaler_.TryGet();
    engine::Camera* camera = engine::Camera::Main(app());
    if (!scaler || !camera) return;
    scaler->matchWidthOrHeight = CanvasMatchForAspect(camera->aspect());
}

void PersistentUIC::Update() {
    ScaleUI();
    if (activeScene_ == scenes::kStandard) {
        // On the main screen only a new screen size changes the match; a scene loaded wakes
        // this, too.
        SleepUntil(app().Service<engine::FrameView>().resized);
        return;
    }
    // A minigame is play in motion (its timers and movers step by the frame): in one the
    // frames come at the target rate; only the main screen rests between its moments.
    app().KeepFrames();
    if (app().Service<engine::Input>().GetKeyDown(engine::Key::Escape)) ExitMinigame();
}

void PersistentUIC::ExitMinigame() {
    app().LoadScene(scenes::kStandard);
}

}  // namespace quillory
