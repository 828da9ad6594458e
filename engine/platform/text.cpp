/*
 * Finds the font file for each style, opens faces on demand and closes the least recently used
 * when their estimated memory passes the budget. open_ and ages_ hold the same keys, joined by the
 * iterator in each entry, so they must gain and lose entries together. openBytes_ counts only
 * entries that have a face.
 */
#include "engine/platform/text.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/platform/assets.h"

namespace engine {

Fonts::Fonts(App& app) : app_(app) {}

void Fonts::SetBackend(std::unique_ptr<FontBackend> backend) {
    // Faces are destroyed while the backend that opened them still exists.
    open_.clear();
    ages_.clear();
    openBytes_ = 0;
    backend_ = std::move(backend);
}

void Fonts::SetFontFile(FontStyle style, std::string path) {
    files_[style] = std::move(path);
    for (auto it = open_.begin(); it != open_.end();) {
        if (it->first.second == style) {
            if (it->second.face) openBytes_ -= FaceBytes(it->first.first);
            ages_.erase(it->second.age);
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t Fonts::FaceBytes(int pixelSize) {
    const auto px = static_cast<std::size_t>(std::max(pixelSize, 0));
    // At 120 pixels: 204,800 + 40 * 14,400 = 780,800 bytes.
    return (std::size_t{200} << 10) + 40 * px * px;
}

void Fonts::SetFaceBudget(std::size_t bytes) {
    budget_ = bytes;
    if (!ages_.empty()) CloseOldest(ages_.front());
}

void Fonts::CloseOldest(const Key& keep) {
    // keep sits at the front, so meeting it at the back means it is the only entry left; it stays
    // open even when it alone passes the budget.
    while (openBytes_ > budget_ && !ages_.empty() && ages_.back() != keep) {
        auto it = open_.find(ages_.back());
        if (it->second.face) openBytes_ -= FaceBytes(it->first.first);
        open_.erase(it);
        ages_.pop_back();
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
        // A failed search is stored too, so it runs and warns once per style until SetFontFile
        // sets a path.
        it = files_.emplace(style, file ? std::optional<std::string>(file->string()) : std::nullopt)
                 .first;
    }
    return it->second;
}

FontFace* Fonts::Get(int pixelSize, FontStyle style) {
    if (pixelSize <= 0) return nullptr;
    if (!backend_) {
        if (!warnedNoBackend_) app_.log().Warning("fonts unavailable: no font backend");
        warnedNoBackend_ = true;
        return nullptr;
    }
    const Key key{pixelSize, style};
    if (auto it = open_.find(key); it != open_.end()) {
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second.face.get();
    }
    std::unique_ptr<FontFace> face;
    if (const auto& file = FontFile(style)) {
        std::string error;
        face = backend_->Open(*file, pixelSize, error);
        if (!face) app_.log().Warning("font " + *file + " could not be opened: " + error);
    }
    if (face) openBytes_ += FaceBytes(pixelSize);
    // A face that failed to open gets an entry as well; while that lasts, later calls return null
    // without trying or warning again.
    ages_.push_front(key);
    FontFace* opened =
        open_.emplace(key, OpenFace{std::move(face), ages_.begin()}).first->second.face.get();
    CloseOldest(key);
    return opened;
}

}  // namespace engine
