#include "engine/desktop/desktop_backend.h"

#include "engine/core/app.h"
#include "engine/desktop/desktop_user_timer.h"
#include "engine/desktop/gio_settings.h"
#include "engine/platform/language_names.h"

namespace engine {

DesktopBackend::DesktopBackend(App& app, SdlWindow& window) : app_(app), window_(window) {}

std::optional<bool> DesktopBackend::SystemReducedMotion() const {
    if (!reducedMotionRead_) {
        reducedMotionRead_ = true;
        reducedMotion_ = ReadDesktopReducedMotion();
    }
    return reducedMotion_;
}

ScreenInfo DesktopBackend::Screen() const {
    const Vec2 size = window_.outputSize();
    return {static_cast<int>(size.x), static_cast<int>(size.y), window_.dpi()};
}

std::string DesktopBackend::DeviceLanguage() const {
    // Read here rather than through SDL, which looks at LANG and LANGUAGE only and so misses a
    // session whose language is set by LC_ALL or LC_MESSAGES.
    return LanguageNameForSession(ReadLocaleVariables());
}

bool DesktopBackend::OpenUrl(const std::string& url) {
    // SDL reports success as soon as it could fork, found xdg-open or not: look for it first.
    if (FindProgram("xdg-open").empty()) {
        app_.log().Warning("could not open " + url + ": no xdg-open on this desktop");
        return false;
    }
    // SDL starts the desktop's opener directly with the link as its one argument; no shell
    // reads it.
    if (SDL_OpenURL(url.c_str()) != 0) {
        app_.log().Warning("could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void DesktopBackend::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        app_.log().Warning(std::string("could not copy to the clipboard: ") + SDL_GetError());
}

}  // namespace engine
