#include "engine/desktop/gio_settings.h"

#include <gio/gio.h>

#include "engine/sdl/library_loader.h"

namespace engine {

namespace {

// Only the functions below are used; the header gives their types.
struct Gio {
    decltype(&g_settings_schema_source_get_default) schemaSourceGetDefault = nullptr;
    decltype(&g_settings_schema_source_lookup) schemaSourceLookup = nullptr;
    decltype(&g_settings_schema_has_key) schemaHasKey = nullptr;
    decltype(&g_settings_schema_unref) schemaUnref = nullptr;
    decltype(&g_settings_new_full) settingsNewFull = nullptr;
    decltype(&g_settings_get_boolean) settingsGetBoolean = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
};

const Gio* LoadGio() {
    static const Gio* const loaded = []() -> const Gio* {
        static Gio gio;
        // The soname of the GIO the game was built with (Debian's libglib2.0-0).
        LibraryLoader library("libgio-2.0.so.0");
        library.Take(gio.schemaSourceGetDefault, "g_settings_schema_source_get_default");
        library.Take(gio.schemaSourceLookup, "g_settings_schema_source_lookup");
        library.Take(gio.schemaHasKey, "g_settings_schema_has_key");
        library.Take(gio.schemaUnref, "g_settings_schema_unref");
        library.Take(gio.settingsNewFull, "g_settings_new_full");
        library.Take(gio.settingsGetBoolean, "g_settings_get_boolean");
        library.Take(gio.objectUnref, "g_object_unref");
        return library.Finish() ? &gio : nullptr;
    }();
    return loaded;
}

}  // namespace

std::optional<bool> ReadDesktopReducedMotion() {
    const Gio* gio = LoadGio();
    if (gio == nullptr) return std::nullopt;
    // GNOME and the desktops that share its settings keep "enable-animations" in the interface
    // schema; a desktop without that schema has no setting the game can read.
    GSettingsSchemaSource* source = gio->schemaSourceGetDefault();
    if (source == nullptr) return std::nullopt;
    GSettingsSchema* schema = gio->schemaSourceLookup(source, "org.gnome.desktop.interface", TRUE);
    if (schema == nullptr) return std::nullopt;
    std::optional<bool> reduced;
    if (gio->schemaHasKey(schema, "enable-animations")) {
        GSettings* settings = gio->settingsNewFull(schema, nullptr, nullptr);
        reduced = gio->settingsGetBoolean(settings, "enable-animations") == FALSE;
        gio->objectUnref(settings);
    }
    gio->schemaUnref(schema);
    return reduced;
}

}  // namespace engine
