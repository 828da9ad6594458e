#pragma once

#include "engine/platform/platform.h"
#include "engine/sdl/sdl_window.h"

namespace engine {

class App;

// The platform services on a desktop: the window's own size and the display's density, the
// user's preferred locale, the desktop's link opener and clipboard; "background" minimises.
class DesktopBackend : public PlatformBackend {
public:
    DesktopBackend(App& app, SdlWindow& window);

    ScreenInfo Screen() const override;
    std::string DeviceLanguage() const override;
    void SetOrientation(Orientation orientation) override { window_.FitOrientation(orientation); }
    // Through the desktop's opener, xdg-open; false when it is not installed or cannot be
    // started. What it does with the link afterwards the game cannot see.
    bool OpenUrl(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    // A desktop has no share sheet every app can use: the game draws its own.
    ShareResult Share(const std::string&, const std::string&) override {
        return ShareResult::GameSheet;
    }
    void MoveToBackground() override { SDL_MinimizeWindow(window_.window()); }
    // The frame loop ends the run when it sees the platform's quit request.
    void Quit() override {}
    // GNOME's "enable-animations", read once, when first asked.
    std::optional<bool> SystemReducedMotion() const override;

private:
    App& app_;
    SdlWindow& window_;
    mutable bool reducedMotionRead_ = false;
    mutable std::optional<bool> reducedMotion_;
};

}  // namespace engine
