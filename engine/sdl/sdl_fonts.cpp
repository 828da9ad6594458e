/*
 * Opens font files with SDL_ttf and measures text in them. The backend starts the library in its
 * constructor and keeps the message if that fails, for each later Open to report. Faces close
 * their fonts themselves and need SDL_ttf running for it, so they must go before the backend.
 */
#include "engine/sdl/sdl_fonts.h"

namespace engine {

float SdlFontFace::Width(const std::string& text) const {
    int w = 0;
    int h = 0;
    // Text that is empty or cannot be measured counts as zero wide.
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

}  // namespace engine
