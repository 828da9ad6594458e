#pragma once

#include <SDL_ttf.h>

#include "engine/platform/assets.h"
#include "engine/platform/text.h"

namespace engine {

// A font face of SDL_ttf's.
class SdlFontFace : public FontFace {
public:
    explicit SdlFontFace(TTF_Font* font) : font_(font) {}
    ~SdlFontFace() override { TTF_CloseFont(font_); }
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    float Width(const std::string& text) const override;
    int Ascent() const override { return TTF_FontAscent(font_); }
    int Descent() const override { return -TTF_FontDescent(font_); }
    int LineSkip() const override { return TTF_FontLineSkip(font_); }
    TTF_Font* font() const { return font_; }

private:
    TTF_Font* font_;
};

// Opens fonts with SDL_ttf, which it starts for as long as it lives.
class SdlFontBackend : public FontBackend {
public:
    SdlFontBackend();
    ~SdlFontBackend() override;
    SdlFontBackend(const SdlFontBackend&) = delete;
    SdlFontBackend& operator=(const SdlFontBackend&) = delete;

    std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int pixelSize,
                                   std::string& error) override;

private:
    bool ready_ = false;
    std::string initError_;
};

// The SDL_ttf font behind a face, or nullptr for a face of another backend.
TTF_Font* TtfFontOf(FontFace* face);

}  // namespace engine
