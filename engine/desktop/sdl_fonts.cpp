#include "engine/desktop/sdl_fonts.h"

#include <cstdio>

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

namespace engine {

float SdlFontFace::Width(const std::string& text) const {
    int w = 0;
    int h = 0;
    if (text.empty() || TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

SdlFontBackend::SdlFontBackend() {
    ready_ = TTF_Init() == 0;
    if (!ready_) initError_ = TTF_GetError();
}

SdlFontBackend::~SdlFontBackend() {
    if (ready_) TTF_Quit();
}

std::unique_ptr<FontFace> SdlFontBackend::Open(const std::filesystem::path& file, int pixelSize,
                                               std::string& error) {
    if (!ready_) {
        error = "fonts unavailable: " + initError_;
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    return std::make_unique<SdlFontFace>(font);
}

TTF_Font* TtfFontOf(FontFace* face) {
    auto* sdl = dynamic_cast<SdlFontFace*>(face);
    return sdl ? sdl->font() : nullptr;
}

std::optional<std::filesystem::path> FontconfigFonts::Find(const std::string& family,
                                                           const std::string& style) {
    // Debian's fonts-dejavu-core puts the game's font here; looking there first spares the
    // start of the game fontconfig's reading of every font on the machine.
    if (family == "DejaVu Sans") {
        const std::string known = style == "Bold"
                                      ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                      : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        if (std::FILE* file = std::fopen(known.c_str(), "rb")) {
            std::fclose(file);
            return known;
        }
    }
#ifdef __EMSCRIPTEN__
    // The browser build has no fontconfig; its font comes with the assets.
    return std::nullopt;
#else
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<std::filesystem::path> found;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        // fontconfig always answers with something; only the family asked for will do, or
        // the game would silently change its look on a machine without it.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            family == reinterpret_cast<const char*>(matchedFamily)) {
            found = std::filesystem::path(reinterpret_cast<const char*>(file));
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
#endif
}

}  // namespace engine
