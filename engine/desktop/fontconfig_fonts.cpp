#include "engine/desktop/fontconfig_fonts.h"

#include <cstdio>

#include "engine/desktop/fontconfig_loader.h"

namespace engine {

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
    const Fontconfig* fc = LoadFontconfig();
    if (!fc) return std::nullopt;
    FcConfig* config = fc->initLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<std::filesystem::path> found;
    FcPattern* pattern = fc->patternCreate();
    fc->patternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    fc->patternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    fc->configSubstitute(config, pattern, FcMatchPattern);
    fc->defaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = fc->fontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        // fontconfig always answers with something; only the family asked for will do, or
        // the game would silently change its look on a machine without it.
        if (fc->patternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            fc->patternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            family == reinterpret_cast<const char*>(matchedFamily)) {
            found = std::filesystem::path(reinterpret_cast<const char*>(file));
        }
        fc->patternDestroy(match);
    }
    fc->patternDestroy(pattern);
    fc->configDestroy(config);
    return found;
}

}  // namespace engine
