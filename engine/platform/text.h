#pragma once

#include <cstddef>
#include <filesystem>
#include <list>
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
// platform's font backend. Open faces stay within a memory budget (as FaceBytes estimates
// them), the least recently used closed first, so sizes the game no longer shows do not
// stay open; the face just asked for is never the one closed.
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
    // way to open it. The face is good until the next call (which may close it to make room).
    FontFace* Get(int pixelSize, FontStyle style);

    // What an open face costs, by its size: measured with SDL_ttf and DejaVu Sans, about
    // 200 KiB for the face and its shaping tables, and its cached glyphs grow with the square
    // of the pixel size (about 0.8 MiB at 120 pixels once a label's worth of letters is drawn).
    static std::size_t FaceBytes(int pixelSize);
    // Room for every size the game's screens use at once on a tall phone (about 14 faces).
    static constexpr std::size_t kDefaultFaceBudget = std::size_t{8} << 20;
    void SetFaceBudget(std::size_t bytes);
    std::size_t openBytes() const { return openBytes_; }
    std::size_t openCount() const { return open_.size(); }

private:
    using Key = std::pair<int, FontStyle>;
    struct OpenFace {
        std::unique_ptr<FontFace> face;  // null: it could not be opened (asked once)
        std::list<Key>::iterator age;
    };
    void CloseOldest(const Key& keep);

    App& app_;
    std::unique_ptr<FontBackend> backend_;
    bool warnedNoBackend_ = false;
    std::map<FontStyle, std::optional<std::string>> files_;
    std::map<Key, OpenFace> open_;
    std::list<Key> ages_;  // most recently asked for first
    std::size_t openBytes_ = 0;
    std::size_t budget_ = kDefaultFaceBudget;
};

}  // namespace engine
