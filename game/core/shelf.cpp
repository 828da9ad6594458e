#include "game/core/shelf.h"

#include <cctype>
#include <charconv>

#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "game/core/saved_keys.h"
#include "game/core/thing_kinds.h"

namespace quillory {

namespace {

// Reads the one shape FormatShelf writes, spaces allowed between the parts.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    void Space() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool Take(char c) {
        Space();
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool Peek(char c) {
        Space();
        return at_ < text_.size() && text_[at_] == c;
    }
    bool End() {
        Space();
        return at_ == text_.size();
    }
    // A quoted text without escapes: every value the shelf stores is plain.
    std::optional<std::string> Quoted() {
        if (!Take('"')) return std::nullopt;
        const auto close = text_.find('"', at_);
        if (close == std::string_view::npos) return std::nullopt;
        std::string value(text_.substr(at_, close - at_));
        if (value.find('\\') != std::string::npos) return std::nullopt;
        at_ = close + 1;
        return value;
    }
    std::optional<std::int32_t> Number() {
        Space();
        std::int32_t value = 0;
        const char* first = text_.data() + at_;
        const char* last = text_.data() + text_.size();
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end == first) return std::nullopt;
        at_ += static_cast<std::size_t>(end - first);
        return value;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<ShelfEntry> ReadEntry(Reader& in) {
    if (!in.Take('{')) return std::nullopt;
    ShelfEntry entry;
    std::optional<std::string> theme;
    bool kind = false, days = false, date = false, started = false;
    do {
        const auto field = in.Quoted();
        if (!field || !in.Take(':')) return std::nullopt;
        if (*field == "days") {
            const auto value = in.Number();
            if (!value || days) return std::nullopt;
            entry.days = *value;
            days = true;
            continue;
        }
        const auto value = in.Quoted();
        if (!value) return std::nullopt;
        if (*field == "kind" && !kind) {
            entry.kind = *value;
            kind = true;
        } else if (*field == "date" && !date) {
            entry.date = *value;
            date = true;
        } else if (*field == "started" && !started) {
            entry.started = *value;
            started = true;
        } else if (*field == "theme" && !theme) {
            theme = *value;
        } else {
            return std::nullopt;
        }
    } while (in.Take(','));
    if (!in.Take('}') || !kind || !days || !date || !theme) return std::nullopt;
    if (FindThingKind(entry.kind) == nullptr || entry.days < 1) return std::nullopt;
    if (!engine::ParseDate(entry.date)) return std::nullopt;
    if (started && !engine::ParseDate(entry.started)) return std::nullopt;
    if (*theme != "bright" && *theme != "dark") return std::nullopt;
    entry.dark = *theme == "dark";
    return entry;
}

}  // namespace

std::string FormatShelf(const std::vector<ShelfEntry>& entries) {
    std::string out = "[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ShelfEntry& e = entries[i];
        if (i > 0) out += ',';
        out += "{\"kind\":\"" + e.kind + "\",\"days\":" + std::to_string(e.days) + ",\"date\":\"" +
               e.date + "\",";
        if (!e.started.empty()) out += "\"started\":\"" + e.started + "\",";
        out += "\"theme\":\"" + std::string(e.dark ? "dark" : "bright") + "\"}";
    }
    return out + "]";
}

std::optional<std::vector<ShelfEntry>> ParseShelf(std::string_view text) {
    std::vector<ShelfEntry> entries;
    Reader in(text);
    if (in.End()) return entries;
    if (!in.Take('[')) return std::nullopt;
    if (!in.Peek(']')) {
        do {
            auto entry = ReadEntry(in);
            if (!entry) return std::nullopt;
            entries.push_back(std::move(*entry));
        } while (in.Take(','));
    }
    if (!in.Take(']') || !in.End()) return std::nullopt;
    return entries;
}

std::vector<ShelfEntry> ReadShelf(engine::App& app) {
    auto entries = ParseShelf(app.store().GetString(keys::kShelf));
    if (entries) return *entries;
    app.log().Warning("the saved shelf cannot be read; it shows empty");
    return {};
}

void AddToShelf(engine::App& app, const ShelfEntry& entry) {
    auto& store = app.store();
    const std::string saved = store.GetString(keys::kShelf);
    auto entries = ParseShelf(saved);
    if (!entries) {
        app.log().Warning("the saved shelf cannot be read; it is kept as shelfUnreadable");
        store.SetString(keys::kShelfUnreadable, saved);
        entries.emplace();
    }
    entries->push_back(entry);
    store.SetString(keys::kShelf, FormatShelf(*entries));
}

void ClearShelf(engine::App& app) {
    app.store().SetString(keys::kShelf, "");
}

}  // namespace quillory
