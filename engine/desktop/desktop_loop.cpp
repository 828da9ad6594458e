#include "engine/desktop/desktop_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/core/app.h"
#include "engine/desktop/desktop_backend.h"
#include "engine/desktop/desktop_notifications.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/sdl/sdl_input.h"

namespace engine {

namespace {

// The longest the loop rests without looking at the clock again.
constexpr double kLongestRest = 60.0;
// A moment this close counts as come: timers are not finer than this.
constexpr double kDueSlack = 0.001;
// How often taps on a shown notification's actions are looked for while the loop rests.
constexpr double kActionPoll = 0.25;

}  // namespace

DesktopLoop::DesktopLoop(App& app, SdlWindow& window, const WindowOptions& options, DrawFn draw)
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
    stepStart_ = SDL_GetPerformanceCounter();
    const PixelMapping mapping{window_.windowSize(), window_.outputSize()};
    bool sawEvent = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        sawEvent = true;
        if (!FeedInputEvent(input_, event, mapping)) HandleEvent(event);
    }
    if (quitEvent_) return End();
    // Only the state a frame's events leave the window in counts: SDL hides and shows a window
    // while it tries renderers at start-up, which is no trip to the background.
    if (wantBackground_) SetBackground(*wantBackground_);
    wantBackground_.reset();
    SyncTextInput();
    // Also while minimised or resting: that is when reminders fall due.
    notifications_->Poll();
    if (backgrounded_) return true;
    // At rest a frame runs only for an event (which may change what is seen, or uncover the
    // window) or when the game said something falls due.
    if (!moving_ && !sawEvent && GameTimeNow() + kDueSlack < due_) return true;

    input_.BeginFrame();
    const Uint64 logicStart = SDL_GetPerformanceCounter();
    if (moving_) {
        app_.Frame(TakeFrameTime());
    } else {
        // Coming out of a rest: the rest is game time that passed without frames, and this
        // frame is an ordinary one, so nothing that steps by the frame's time sees the gap.
        const float frame = NominalFrameTime();
        const Uint64 now = SDL_GetPerformanceCounter();
        if (lastFrame_ != 0) {
            const double rested = static_cast<double>(now - lastFrame_) /
                                      static_cast<double>(SDL_GetPerformanceFrequency()) -
                                  static_cast<double>(frame);
            if (rested > 0.0) app_.Rest(rested);
        }
        lastFrame_ = now;
        app_.Frame(frame);
    }
    lastLogicSeconds_ = static_cast<double>(SDL_GetPerformanceCounter() - logicStart) /
                        static_cast<double>(SDL_GetPerformanceFrequency());
    if (platform_.quitRequested()) return End();
    SDL_Renderer* renderer = window_.renderer();
    if (draw_) draw_(renderer);
    SDL_RenderPresent(renderer);
    ++framesPresented_;
    if (exitAfterFirstFrame_) return End();
    // A finger or button held down may be timed by the game (a long press).
    moving_ = app_.wantsEveryFrame() || input_.GetMouseButton(0) || input_.touchCount() > 0;
    due_ = app_.nextFrameDue();
    return true;
}

void DesktopLoop::Wait() const {
    if (ended_) return;
    if (moving_ && !backgrounded_) {
        WaitForNextFrame(stepStart_);
        return;
    }
    // Resting, or in the background: nothing to do until an event, or until the next due
    // moment (never longer than kLongestRest, in case the clock was moved meanwhile).
    double seconds = kLongestRest;
    if (!backgrounded_) seconds = std::min(seconds, due_ - GameTimeNow());
    // A reminder falls due by the wall clock, and taps on a shown one's actions arrive through
    // D-Bus, which SDL's wait does not see: look again soon while one is up.
    if (const auto next = notifications_->SecondsToNextDue()) seconds = std::min(seconds, *next);
    if (notifications_->awaitingActions()) seconds = std::min(seconds, kActionPoll);
    if (seconds <= 0.0) return;
    // SDL counts whole milliseconds from a tick that began before now: one more, so that the
    // wait never ends just short of the moment.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)) + 1);
}

double DesktopLoop::GameTimeNow() const {
    if (lastFrame_ == 0) return app_.time().time;
    return app_.time().time + static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) /
                                  static_cast<double>(SDL_GetPerformanceFrequency());
}

float DesktopLoop::NominalFrameTime() const {
    const int target = app_.time().targetFrameRate;
    return 1.0f / static_cast<float>(target > 0 ? target : 60);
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
    FollowTextInput(input_, textInput_);
}

float DesktopLoop::TakeFrameTime() {
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = NominalFrameTime();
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

int RunDesktop(App& app, const WindowOptions& options, DesktopLoop::DrawFn draw) {
    std::string error;
    auto window = SdlWindow::Open(options, app.log(), error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kNoDisplayExitCode;
    }
    DesktopLoop loop(app, *window, options, std::move(draw));
    while (loop.Step()) loop.Wait();
    return 0;
}

}  // namespace engine
