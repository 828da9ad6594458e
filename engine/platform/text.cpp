#include "engine/platform/text.h"

#include <cstdio>

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include "engine/core/app.h"

namespace engine {

std::optional<std::string> FindFontFile(const std::string& family, const std::string& style) {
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
    // A browser has no font folders to search: its page preloads the font files it needs and
    // the web runner names them.
    return std::nullopt;
#else
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<std::string> found;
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
            found = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
#endif
}

Fonts::Fonts(App& app) : app_(app) {
    ready_ = TTF_Init() == 0;
    if (!ready_) app_.log().Warning(std::string("fonts unavailable: ") + TTF_GetError());
}

Fonts::~Fonts() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

void Fonts::SetFontFile(FontStyle style, std::string path) {
    files_[style] = std::move(path);
    for (auto it = open_.begin(); it != open_.end();) {
        if (it->first.second == style) {
            if (it->second) TTF_CloseFont(it->second);
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
}

const std::optional<std::string>& Fonts::FontFile(FontStyle style) {
    auto it = files_.find(style);
    if (it == files_.end()) {
        auto file = FindFontFile("DejaVu Sans", style == FontStyle::Bold ? "Bold" : "Book");
        if (!file) app_.log().Warning("no DejaVu Sans font found; install fonts-dejavu-core");
        it = files_.emplace(style, std::move(file)).first;
    }
    return it->second;
}

TTF_Font* Fonts::Get(int pixelSize, FontStyle style) {
    if (!ready_ || pixelSize <= 0) return nullptr;
    const auto key = std::make_pair(pixelSize, style);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (const auto& file = FontFile(style)) {
        font = TTF_OpenFont(file->c_str(), pixelSize);
        if (!font) app_.log().Warning("font " + *file + " could not be opened: " + TTF_GetError());
    }
    open_.emplace(key, font);
    return font;
}

}  // namespace engine
