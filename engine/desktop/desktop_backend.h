#pragma once

#include "engine/desktop/desktop_window.h"
#include "engine/platform/platform.h"

namespace engine {

class App;

// The platform services on a desktop: the window's own size and the display's density, the
// user's preferred locale, the desktop's link opener and clipboard; "background" minimises.
class DesktopBackend : public PlatformBackend {
public:
    DesktopBackend(App& app, DesktopWindow& window) : app_(app), window_(window) {}

    ScreenInfo Screen() const override;
    std::string DeviceLanguage() const override;
    void SetOrientation(Orientation orientation) override { window_.FitOrientation(orientation); }
    void OpenUrl(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    // A desktop has no share sheet every app can use: the game draws its own.
    ShareResult Share(const std::string&, const std::string&) override {
        return ShareResult::GameSheet;
    }
    void MoveToBackground() override { SDL_MinimizeWindow(window_.window()); }
    // The frame loop ends the run when it sees the platform's quit request.
    void Quit() override {}

private:
    App& app_;
    DesktopWindow& window_;
};

}  // namespace engine
