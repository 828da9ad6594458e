#include "engine/desktop/desktop_backend.h"

#include "engine/core/app.h"
#include "engine/platform/language_names.h"

namespace engine {

ScreenInfo DesktopBackend::Screen() const {
    const Vec2 size = window_.outputSize();
    return {static_cast<int>(size.x), static_cast<int>(size.y), window_.dpi()};
}

std::string DesktopBackend::DeviceLanguage() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "English";
    std::string name = LanguageNameForLocale(locales[0].language ? locales[0].language : "");
    SDL_free(locales);
    return name;
}

void DesktopBackend::OpenUrl(const std::string& url) {
    // SDL starts the desktop's opener directly with the link as its one argument; no shell
    // reads it.
    if (SDL_OpenURL(url.c_str()) != 0)
        app_.log().Warning("could not open " + url + ": " + SDL_GetError());
}

void DesktopBackend::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        app_.log().Warning(std::string("could not copy to the clipboard: ") + SDL_GetError());
}

}  // namespace engine
