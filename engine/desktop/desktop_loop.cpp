#include "engine/desktop/desktop_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/app.h"
#include "engine/desktop/desktop_backend.h"
#include "engine/desktop/desktop_notifications.h"
#include "engine/desktop/sdl_input.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"

namespace engine {

DesktopLoop::DesktopLoop(App& app, DesktopWindow& window, const DesktopOptions& options,
                         DrawFn draw)
    : app_(app),
      window_(window),
      input_(app.Service<Input>()),
      platform_(app.Service<Platform>()),
      notifications_(nullptr),
      draw_(std::move(draw)),
      maxFrameTime_(options.maxFrameTime),
      exitAfterFirstFrame_(options.exitAfterFirstFrame) {
    platform_.SetBackend(std::make_unique<DesktopBackend>(app, window));
    auto notifyOptions =
        DesktopNotifications::Detect(options.title, options.appId, options.iconPath);
    SDL_Window* sdlWindow = window.window();
    notifyOptions.bringToFront = [sdlWindow] {
        SDL_RestoreWindow(sdlWindow);
        SDL_RaiseWindow(sdlWindow);
    };
    auto notifications = std::make_unique<DesktopNotifications>(app, std::move(notifyOptions));
    notifications_ = notifications.get();
    app.Service<Notifications>().SetBackend(std::move(notifications));
    // SDL listens for typed text from the start on desktops; a phone would show its keyboard
    // for it, so it waits until an input field asks.
    SDL_StopTextInput();
}

DesktopLoop::~DesktopLoop() {
    platform_.ResetBackend();
    // Hands what is still pending to the desktop's scheduler.
    app_.Service<Notifications>().ResetBackend();
}

bool DesktopLoop::Step() {
    if (ended_) return false;
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const PixelMapping mapping{window_.windowSize(), window_.outputSize()};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!FeedInputEvent(input_, event, mapping)) HandleEvent(event);
    }
    if (quitEvent_) return End();
    // Only the state a frame's events leave the window in counts: SDL hides and shows a window
    // while it tries renderers at start-up, which is no trip to the background.
    if (wantBackground_) SetBackground(*wantBackground_);
    wantBackground_.reset();
    SyncTextInput();

    if (!backgrounded_) {
        input_.BeginFrame();
        app_.Frame(TakeFrameTime());
        if (platform_.quitRequested()) return End();
        SDL_Renderer* renderer = window_.renderer();
        if (draw_) draw_(renderer);
        SDL_RenderPresent(renderer);
        ++framesPresented_;
        if (exitAfterFirstFrame_) return End();
    }
    // Also while minimised: that is when reminders are due.
    notifications_->Poll();
    WaitForNextFrame(frameStart);
    return true;
}

void DesktopLoop::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quitEvent_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            wantBackground_ = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            wantBackground_ = false;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    wantBackground_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    wantBackground_ = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    window_.FitOrientation(platform_.orientation());
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void DesktopLoop::SetBackground(bool background) {
    if (backgrounded_ == background) return;
    backgrounded_ = background;
    app_.Pause(background);
    // The time spent in the background is not game time.
    if (!background) lastFrame_ = 0;
}

void DesktopLoop::SyncTextInput() {
    const bool wanted = input_.textInputActive();
    if (wanted == textInput_) return;
    textInput_ = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

float DesktopLoop::TakeFrameTime() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const int target = app_.time().targetFrameRate;
    float dt = 1.0f / static_cast<float>(target > 0 ? target : 60);
    if (lastFrame_ != 0) {
        dt = static_cast<float>(static_cast<double>(now - lastFrame_) /
                                static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    lastFrame_ = now;
    return std::clamp(dt, 0.0f, maxFrameTime_);
}

void DesktopLoop::WaitForNextFrame(Uint64 frameStart) const {
    const int target = app_.time().targetFrameRate;
    if (target <= 0) return;
    // With vsync the present already waited for the display, unless the display refreshes
    // faster than the game wants its frames (or does not say how fast it refreshes).
    if (window_.vsync() && !backgrounded_) {
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(window_.window());
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
            mode.refresh_rate > 0 && mode.refresh_rate <= target)
            return;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double elapsed =
        static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    const double remaining = 1.0 / static_cast<double>(target) - elapsed;
    if (remaining > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

bool DesktopLoop::End() {
    ended_ = true;
    app_.Quit();
    return false;
}

int RunDesktop(App& app, const DesktopOptions& options, DesktopLoop::DrawFn draw) {
    std::string error;
    auto window = DesktopWindow::Open(options, app.log(), error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kNoDisplayExitCode;
    }
    DesktopLoop loop(app, *window, options, std::move(draw));
    while (loop.Step()) {
    }
    return 0;
}

}  // namespace engine
