#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

class App;

enum class FontStyle { Normal, Bold };

// One font file opened at one pixel size (its em height), as the layout measures it. Sizes are
// in whole pixels, as the platform's font library reports them.
class FontFace {
public:
    virtual ~FontFace() = default;
    // The advance of a line of UTF-8 text; 0 for none.
    virtual float Width(const std::string& text) const = 0;
    virtual int Ascent() const = 0;   // above the baseline
    virtual int Descent() const = 0;  // below the baseline, positive
    virtual int LineSkip() const = 0;
};

// How a platform opens font files (the desktop through SDL_ttf).
class FontBackend {
public:
    virtual ~FontBackend() = default;
    // The face, or nullptr with the reason in error.
    virtual std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int pixelSize,
                                           std::string& error) = 0;
};

// The game's fonts, an App service: DejaVu Sans (regular and bold) from the asset folders
// ("fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf") or else from the device's own fonts
// as Assets finds them, unless a file is set; each opened once per pixel size by the
// platform's font backend.
class Fonts {
public:
    explicit Fonts(App& app);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The platform's font backend (App::Config::platform sets it); closes every open face.
    void SetBackend(std::unique_ptr<FontBackend> backend);
    FontBackend* backend() const { return backend_.get(); }

    // Uses this font file from now on instead of the one found.
    void SetFontFile(FontStyle style, std::string path);
    // The file in use, if any could be found.
    const std::optional<std::string>& FontFile(FontStyle style);
    // The font at a pixel size (its em height), or nullptr when there is no font file or no
    // way to open it.
    FontFace* Get(int pixelSize, FontStyle style);

private:
    App& app_;
    std::unique_ptr<FontBackend> backend_;
    bool warnedNoBackend_ = false;
    std::map<FontStyle, std::optional<std::string>> files_;
    std::map<std::pair<int, FontStyle>, std::unique_ptr<FontFace>> open_;
};

}  // namespace engine
