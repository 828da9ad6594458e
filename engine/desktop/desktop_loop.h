#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "engine/sdl/sdl_window.h"

namespace engine {

class App;
class DesktopNotifications;
class Input;
class Platform;

// Exit status of RunDesktop when no window could be opened.
inline constexpr int kNoDisplayExitCode = 2;

// The game's frame on a desktop, one Step per frame: the caller owns the loop, so the same
// step can be handed to a browser's frame callback.
//
// Life cycle: a phone pauses an app it sends to the background. Here minimising (or hiding)
// the window is the background: the game is paused and gets no frames until the window is
// restored. Losing the focus alone does not pause: the window is still in sight, as a phone
// app stays live under a notification shade.
class DesktopLoop {
public:
    using DrawFn = std::function<void(SDL_Renderer*)>;

    // Installs the desktop platform backend for the window's lifetime in this loop; draw fills
    // the frame (the loop presents it).
    DesktopLoop(App& app, SdlWindow& window, const WindowOptions& options, DrawFn draw);
    ~DesktopLoop();
    DesktopLoop(const DesktopLoop&) = delete;
    DesktopLoop& operator=(const DesktopLoop&) = delete;

    // Runs one frame: events into input and life cycle, the game's frame, drawing and
    // presenting. While something moves (see App::wantsEveryFrame) every Step runs a frame
    // with the real frame time. At rest a Step runs one only for an event or a due moment,
    // and returns at once otherwise, so a browser may call it on every animation frame.
    // False once the game has ended.
    bool Step();
    // Blocks until the next Step has something to do: the next frame's time while something
    // moves (unless the display paces the frames), else the next event or due moment.
    void Wait() const;

    bool backgrounded() const { return backgrounded_; }
    // Whether the last frame left something moving (frames at the target rate).
    bool moving() const { return moving_; }
    std::uint64_t framesPresented() const { return framesPresented_; }
    // How long the game's logic took in the last frame that ran (the App's frame alone, in
    // seconds): what a frame costs before it is drawn.
    double lastLogicSeconds() const { return lastLogicSeconds_; }

private:
    void HandleEvent(const SDL_Event& event);
    void SetBackground(bool background);
    void SyncTextInput();
    float TakeFrameTime();
    float NominalFrameTime() const;
    // The game time it would be if a frame ran now.
    double GameTimeNow() const;
    void WaitForNextFrame(Uint64 frameStart) const;
    bool End();

    App& app_;
    SdlWindow& window_;
    Input& input_;
    Platform& platform_;
    DesktopNotifications* notifications_;  // owned by the app's notification service
    DrawFn draw_;
    float maxFrameTime_;
    bool exitAfterFirstFrame_;
    bool backgrounded_ = false;
    std::optional<bool> wantBackground_;  // as this frame's events left it
    bool quitEvent_ = false;
    bool ended_ = false;
    bool textInput_ = false;
    Uint64 lastFrame_ = 0;
    Uint64 stepStart_ = 0;
    bool moving_ = true;  // the first frames run at once
    double due_ = 0.0;
    std::uint64_t framesPresented_ = 0;
    double lastLogicSeconds_ = 0.0;
};

// Opens the window and runs the loop until the game ends. Returns the process exit status:
// 0, or kNoDisplayExitCode after one line on standard error saying why there is no window.
int RunDesktop(App& app, const WindowOptions& options, DesktopLoop::DrawFn draw);

}  // namespace engine
