#include "engine/desktop/desktop_backend.h"

#ifndef __EMSCRIPTEN__
#include <gio/gio.h>
#endif

#include "engine/core/app.h"
#include "engine/platform/language_names.h"

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
// A browser build has its own backend (engine/web), which asks the page.
std::optional<bool> ReadReducedMotion() {
    return std::nullopt;
}
#else
// GNOME and the desktops that share its settings keep "enable-animations" in the interface
// schema; a desktop without that schema has no setting the game can read.
std::optional<bool> ReadReducedMotion() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr) return std::nullopt;
    GSettingsSchema* schema =
        g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE);
    if (schema == nullptr) return std::nullopt;
    std::optional<bool> reduced;
    if (g_settings_schema_has_key(schema, "enable-animations")) {
        GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
        reduced = g_settings_get_boolean(settings, "enable-animations") == FALSE;
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    return reduced;
}
#endif

}  // namespace

DesktopBackend::DesktopBackend(App& app, DesktopWindow& window)
    : app_(app), window_(window), reducedMotion_(ReadReducedMotion()) {}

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
