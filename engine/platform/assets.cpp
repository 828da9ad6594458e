#include "engine/platform/assets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/app.h"

namespace engine {

namespace {

// Hit tests need the outline of a picture, not its detail: this many pixels on its long side.
constexpr int kMaskSide = 256;

std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const bool wordStart = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (wordStart && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const char quote = tag[p];
                const std::size_t end = tag.find(quote, p + 1);
                if (end == std::string_view::npos) return std::nullopt;
                return std::string(tag.substr(p + 1, end - p - 1));
            }
        }
        at = p;
    }
    return std::nullopt;
}

std::vector<float> Numbers(const std::string& text) {
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p) {
        if (std::isspace(static_cast<unsigned char>(*p)) || *p == ',') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        if (end == p) break;
        out.push_back(value);
        p = end;
    }
    return out;
}

}  // namespace

bool IsSvgPath(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

std::optional<Vec2> SvgNaturalSize(const std::string& document) {
    const std::size_t open = document.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const std::size_t close = document.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string_view tag(document.data() + open, close - open);
    if (auto box = Attribute(tag, "viewBox")) {
        const auto n = Numbers(*box);
        if (n.size() == 4 && n[2] > 0 && n[3] > 0) return Vec2{n[2], n[3]};
    }
    auto width = Attribute(tag, "width");
    auto height = Attribute(tag, "height");
    if (width && height) {
        const auto w = Numbers(*width);
        const auto h = Numbers(*height);
        if (!w.empty() && !h.empty() && w[0] > 0 && h[0] > 0) return Vec2{w[0], h[0]};
    }
    return std::nullopt;
}

Assets::Assets(App& app) : app_(app) {}

void Assets::SetImageDecoder(std::unique_ptr<ImageDecoder> decoder) {
    decoder_ = std::move(decoder);
}

void Assets::SetDeviceFonts(std::unique_ptr<DeviceFonts> fonts) {
    deviceFonts_ = std::move(fonts);
}

std::optional<std::filesystem::path> Assets::FindDeviceFont(const std::string& family,
                                                            const std::string& style) const {
    return deviceFonts_ ? deviceFonts_->Find(family, style) : std::nullopt;
}

void Assets::AddRoot(std::filesystem::path root) {
    roots_.push_back(std::move(root));
}

std::optional<std::filesystem::path> Assets::Resolve(const std::string& path) const {
    std::error_code error;
    for (const auto& root : roots_) {
        auto candidate = root / path;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Assets::LoadBytes(const std::string& path) const {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One read of the whole file: the font alone is most of a megabyte, read at start-up.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

std::optional<std::string> Assets::LoadText(const std::string& path) const {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Sprite Assets::LoadSprite(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    if (missing_.count(path)) return nullptr;
    auto data = std::make_shared<SpriteData>();
    data->path = path;
    bool ok = false;
    if (IsSvgPath(path)) {
        if (auto text = LoadText(path)) {
            if (auto size = SvgNaturalSize(*text)) {
                data->width = static_cast<int>(std::lround(size->x));
                data->height = static_cast<int>(std::lround(size->y));
                ok = true;
            }
        }
    } else if (const auto pixels = Decode(path, 0, 0)) {
        data->width = pixels->width;
        data->height = pixels->height;
        ok = true;
    }
    if (!ok) {
        missing_.insert(path);
        app_.log().Warning("sprite " + path + " could not be loaded");
        return nullptr;
    }
    return sprites_.emplace(path, std::move(data)).first->second;
}

namespace {

// A grey card with a cross: plainly not part of the art, yet visible on both themes.
constexpr char kPlaceholderSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' width='100' height='100'>"
    "<rect x='4' y='4' width='92' height='92' rx='10' fill='#c8c8c8' stroke='#6e6e6e' "
    "stroke-width='6'/>"
    "<path d='M28 28 L72 72 M72 28 L28 72' stroke='#6e6e6e' stroke-width='8' "
    "stroke-linecap='round'/></svg>";

}  // namespace

Sprite Assets::Placeholder() const {
    auto data = std::make_shared<SpriteData>();
    data->path = kPlaceholderSpritePath;
    data->width = 100;
    data->height = 100;
    return data;
}

std::optional<std::vector<std::uint8_t>> Assets::PictureBytes(const std::string& path) const {
    if (path == kPlaceholderSpritePath)
        return std::vector<std::uint8_t>(kPlaceholderSvg,
                                         kPlaceholderSvg + sizeof kPlaceholderSvg - 1);
    return LoadBytes(path);
}

std::optional<Pixels> Assets::Decode(const std::string& path, int width, int height) const {
    if (!decoder_) return std::nullopt;
    auto bytes = PictureBytes(path);
    if (!bytes || bytes->empty()) return std::nullopt;
    return decoder_->Decode(*bytes, IsSvgPath(path), width, height);
}

const Assets::AlphaMask& Assets::MaskOf(const SpriteData& sprite) {
    if (auto it = masks_.find(sprite.path); it != masks_.end()) {
        maskAges_.splice(maskAges_.begin(), maskAges_, it->second.age);
        return it->second;
    }
    AlphaMask mask;
    int width = 0;
    int height = 0;
    if (IsSvgPath(sprite.path) && sprite.width > 0 && sprite.height > 0) {
        const float scale = static_cast<float>(kMaskSide) /
                            static_cast<float>(std::max(sprite.width, sprite.height));
        width = std::max(1, static_cast<int>(std::lround(sprite.width * scale)));
        height = std::max(1, static_cast<int>(std::lround(sprite.height * scale)));
    }
    if (const auto pixels = Decode(sprite.path, width, height)) {
        mask.width = pixels->width;
        mask.height = pixels->height;
        const std::size_t count =
            static_cast<std::size_t>(pixels->width) * static_cast<std::size_t>(pixels->height);
        if (pixels->rgba.size() >= count * 4) {
            mask.alpha.resize(count);
            for (std::size_t i = 0; i < count; ++i) mask.alpha[i] = pixels->rgba[i * 4 + 3];
        }
    }
    maskAges_.push_front(sprite.path);
    mask.age = maskAges_.begin();
    maskBytes_ += mask.alpha.size();
    const AlphaMask& made = masks_.emplace(sprite.path, std::move(mask)).first->second;
    DropMasks(sprite.path);
    return made;
}

void Assets::SetMaskBudget(std::size_t bytes) {
    maskBudget_ = bytes;
    DropMasks(maskAges_.empty() ? std::string() : maskAges_.front());
}

void Assets::DropMasks(const std::string& keep) {
    while (maskBytes_ > maskBudget_ && !maskAges_.empty() && maskAges_.back() != keep) {
        auto it = masks_.find(maskAges_.back());
        maskBytes_ -= it->second.alpha.size();
        masks_.erase(it);
        maskAges_.pop_back();
    }
}

float Assets::AlphaAt(const Sprite& sprite, Vec2 normalised) {
    if (!sprite) return 0.0f;
    if (normalised.x < 0 || normalised.x >= 1 || normalised.y < 0 || normalised.y >= 1) return 0.0f;
    const AlphaMask& mask = MaskOf(*sprite);
    if (mask.alpha.empty()) return 0.0f;
    const int x = std::min(mask.width - 1, static_cast<int>(normalised.x * mask.width));
    const int y = std::min(mask.height - 1, static_cast<int>(normalised.y * mask.height));
    return mask.alpha[static_cast<std::size_t>(y * mask.width + x)] / 255.0f;
}

}  // namespace engine
