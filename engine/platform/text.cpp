/*
 * Finds a font file for each style and opens it at the pixel sizes asked for, remembering failures
 * as well as successes. Get tries the open faces first, then FontFile and the backend. The faces
 * belong to open_, so pointers from Get end with SetBackend, or with SetFontFile for their style.
 */
#include "engine/platform/text.h"

#include "engine/core/app.h"
#include "engine/platform/assets.h"

namespace engine {

Fonts::Fonts(App& app) : app_(app) {}

void Fonts::SetBackend(std::unique_ptr<FontBackend> backend) {
    // The faces go before the backend that opened them is destroyed.
    open_.clear();
    backend_ = std::move(backend);
}

void Fonts::SetFontFile(FontStyle style, std::string path) {
    files_[style] = std::move(path);
    // Remembered failures of this style go too, so the new file gets its own try at each size.
    for (auto it = open_.begin(); it != open_.end();) {
        if (it->first.second == style) {
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
}

const std::optional<std::string>& Fonts::FontFile(FontStyle style) {
    auto it = files_.find(style);
    if (it == files_.end()) {
        const bool bold = style == FontStyle::Bold;
        auto& assets = app_.Service<Assets>();
        std::optional<std::filesystem::path> file =
            assets.Resolve(bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf");
        if (!file) file = assets.FindDeviceFont("DejaVu Sans", bold ? "Bold" : "Book");
        if (!file) app_.log().Warning("no DejaVu Sans font found; install fonts-dejavu-core");
        // An empty result is stored as well, so a fruitless search and its warning happen once per
        // style.
        it = files_.emplace(style, file ? std::optional<std::string>(file->string()) : std::nullopt)
                 .first;
    }
    return it->second;
}

FontFace* Fonts::Get(int pixelSize, FontStyle style) {
    if (pixelSize <= 0) return nullptr;
    // Nothing is stored in open_ here, so faces can be opened once a backend is set.
    if (!backend_) {
        if (!warnedNoBackend_) app_.log().Warning("fonts unavailable: no font backend");
        warnedNoBackend_ = true;
        return nullptr;
    }
    const auto key = std::make_pair(pixelSize, style);
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();
    std::unique_ptr<FontFace> face;
    if (const auto& file = FontFile(style)) {
        std::string error;
        face = backend_->Open(*file, pixelSize, error);
        if (!face) app_.log().Warning("font " + *file + " could not be opened: " + error);
    }
    return open_.emplace(key, std::move(face)).first->second.get();
}

}  // namespace engine
