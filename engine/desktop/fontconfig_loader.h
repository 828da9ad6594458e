#pragma once

#include <fontconfig/fontconfig.h>

namespace engine {

// fontconfig is loaded only when a font must be looked for among the machine's (the game's own
// font is found at its known path first), so a game that finds it there starts without the
// library. Only the functions below are used; the header gives their types.
struct Fontconfig {
    decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts = nullptr;
    decltype(&FcPatternCreate) patternCreate = nullptr;
    decltype(&FcPatternAddString) patternAddString = nullptr;
    decltype(&FcConfigSubstitute) configSubstitute = nullptr;
    decltype(&FcDefaultSubstitute) defaultSubstitute = nullptr;
    decltype(&FcFontMatch) fontMatch = nullptr;
    decltype(&FcPatternGetString) patternGetString = nullptr;
    decltype(&FcPatternDestroy) patternDestroy = nullptr;
    decltype(&FcConfigDestroy) configDestroy = nullptr;
};

// The loaded library, or null when it cannot be; loaded once per process, never unloaded.
const Fontconfig* LoadFontconfig();

}  // namespace engine
