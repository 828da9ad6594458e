#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/platform.h"
#include "engine/sdl/sdl_window.h"

namespace engine {

class App;
class Input;

// The platform services in a browser: the canvas's size and the screen's density, the
// browser's preferred language, links in a new tab; "background" is the browser's back.
class WebBackend : public PlatformBackend {
public:
    WebBackend(App& app, SdlWindow& window) : app_(app), window_(window) {}

    ScreenInfo Screen() const override;
    std::string DeviceLanguage() const override;
    // The page locks nothing: a phone browser keeps the page as the player holds the phone.
    void SetOrientation(Orientation) override {}
    // True once the browser was asked: a page opened without a handle on the game's
    // ("noopener") gives none back to tell whether it came up.
    bool OpenUrl(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    // The browser's share dialog (navigator.share, a phone's share sheet) where there is one,
    // else the game's own sheet.
    ShareResult Share(const std::string& subject, const std::string& text) override;
    void MoveToBackground() override;
    // A page cannot close its tab; the loop stops drawing.
    void Quit() override {}
    // The page's `prefers-reduced-motion`, which follows the phone's own setting.
    std::optional<bool> SystemReducedMotion() const override;
    // navigator.vibrate, where the browser has it (phones' browsers, not Safari's).
    void Vibrate(int milliseconds) override;
    // The player cannot reach the browser's storage: a file to keep is a download, and one to
    // bring back is picked with the browser's file chooser (answered between two frames).
    OfferedFile OfferFile(const std::filesystem::path& folder, const std::string& name,
                          const std::string& content) override;
    // The share sheet where the browser shares files, a download otherwise.
    OfferedFile OfferPicture(const std::filesystem::path& folder, const std::string& name,
                             const std::string& png) override;
    void PickFile(const std::filesystem::path& folder, const std::string& name,
                  std::uintmax_t maxBytes, std::function<void(PickedFile)> done) override;

private:
    App& app_;
    SdlWindow& window_;
};

// The game's frame in a browser: the browser calls Step once per frame (requestAnimationFrame,
// or a timer when asked for a steady pace), never a loop of our own.
//
// The save folder lives on the browser's IndexedDB (IDBFS): whenever the store has written its
// file (about once a second while something changes, at once on pause), the folder is synced
// to IndexedDB, so a reload or a closed tab keeps the progress. A hidden tab is the background.
class WebLoop {
public:
    using DrawFn = std::function<void(SDL_Renderer*)>;

    WebLoop(App& app, SdlWindow& window, DrawFn draw);
    ~WebLoop();
    WebLoop(const WebLoop&) = delete;
    WebLoop& operator=(const WebLoop&) = delete;

    // Hands the loop to the browser: Step runs from now on once per frame. Returns at once.
    // With a timer, frames come every 1/60 s of (possibly virtual) time instead of at the
    // display's refresh, which a headless browser's screenshots need.
    void Start(bool timer);
    void Step();
    // Writes the store now and syncs its folder to IndexedDB (the page is going away).
    void FlushNow();
    // The page was hidden or shown again. A hidden page gets no frames at all, so the page
    // says so at once rather than with the next frame's events: the game pauses and the
    // save is written and synced while the page can still run.
    void SetHidden(bool hidden);

    std::uint64_t framesPresented() const { return framesPresented_; }

private:
    void HandleEvent(const SDL_Event& event);
    void SetBackground(bool background);
    void SyncTextInput();
    void SyncStorage();
    float TakeFrameTime();

    App& app_;
    SdlWindow& window_;
    Input& input_;
    Platform& platform_;
    DrawFn draw_;
    bool backgrounded_ = false;
    std::optional<bool> wantBackground_;
    bool textInput_ = false;
    bool ended_ = false;
    Uint64 lastFrame_ = 0;
    int syncedWrites_ = 0;
    std::uint64_t framesPresented_ = 0;
};

// Lends an app the browser's pieces: SDL_image for pictures, SDL_ttf for text (the font is
// among the preloaded assets) and SDL_mixer for sound, through the Web Audio API.
void UseWebServices(App& app);

// One tab at a time plays on the save: calls held (once) when this tab holds the browser's
// lock on it (navigator.locks; at once where a browser has none). While another tab of the
// game holds it, the page says so and this one starts when that tab closes.
void HoldTheSave(std::function<void()> held);

// Mounts IndexedDB at `dir` and reads what it holds into it; calls done (once) when the folder
// is ready, also when the browser refuses IndexedDB (the game then plays on memory only).
void MountPersistentFolder(const std::string& dir, std::function<void()> done);

}  // namespace engine
