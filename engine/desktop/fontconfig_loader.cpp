/*
 * Fills one table of fontconfig function pointers on the first call and gives later callers that
 * same table, or the same null without another try.
 */
#include "engine/desktop/fontconfig_loader.h"

#include "engine/sdl/library_loader.h"

namespace engine {

const Fontconfig* LoadFontconfig() {
    static const Fontconfig* const loaded = []() -> const Fontconfig* {
        // Static, since the pointer returned to callers outlives this lambda.
        static Fontconfig fc;
        // The soname of the fontconfig the game was built with (Debian's libfontconfig1).
        LibraryLoader library("libfontconfig.so.1");
        library.Take(fc.initLoadConfigAndFonts, "FcInitLoadConfigAndFonts");
        library.Take(fc.patternCreate, "FcPatternCreate");
        library.Take(fc.patternAddString, "FcPatternAddString");
        library.Take(fc.configSubstitute, "FcConfigSubstitute");
        library.Take(fc.defaultSubstitute, "FcDefaultSubstitute");
        library.Take(fc.fontMatch, "FcFontMatch");
        library.Take(fc.patternGetString, "FcPatternGetString");
        library.Take(fc.patternDestroy, "FcPatternDestroy");
        library.Take(fc.configDestroy, "FcConfigDestroy");
        // A half-filled table is never handed out, so callers check this one pointer, not each
        // function.
        return library.Finish() ? &fc : nullptr;
    }();
    return loaded;
}

}  // namespace engine
