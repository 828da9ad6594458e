/*
 * Turns the store's values into versioned JSON text and back. EncodeSave writes the outer frame by
 * hand and passes each value through EncodeValue, which tags it with its type. DecodeSave goes the
 * other way in stages: nesting depth, parsing, the three header members, then DecodeValue for each
 * entry. A failure at any stage returns false with a reason, and the caller's values are replaced
 * only after every entry has decoded. Nothing is kept between calls.
 */
#include "engine/store/save_format.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// EncodeSave writes this name and DecodeSave demands it, so changing it makes every existing save
// unreadable.
constexpr const char* kFormatName = "quillory-save";

// A save is flat: the file, its values, one typed value. Deeper text is no save of this game,
// and refusing it before parsing keeps every later step (and its warning) shallow.
constexpr int kMaxNesting = 8;
// How much of a bad value a warning quotes.
constexpr std::size_t kExcerptBytes = 60;

// The deepest nesting of arrays and objects in a JSON text, stopping once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string early, which would make brackets inside the text count as nesting.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // For {"values": {"days": {"int": 7}}} the depth climbs to 3, well within kMaxNesting.
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            // Unbalanced closers can take this below zero; json::parse then rejects such text.
            --depth;
        }
    }
    return deepest;
}

// Copying the bytes is the well-defined way to see a float's bits; reading it through a uint32_t
// pointer would break the aliasing rules.
uint32_t BitsOf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float FloatFromBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

json EncodeValue(const StoreValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return {{"int", *number}};
    if (const auto* text = std::get_if<std::string>(&value)) return {{"text", *text}};
    const float number = std::get<float>(value);
    // Widening a float to double is exact, so the digits written for the double narrow back to the
    // same float on reading.
    if (std::isfinite(number)) return {{"float", static_cast<double>(number)}};
    char bits[16];
    // Always ten characters and the terminator, so 16 bytes suffice; positive infinity becomes
    // "0x7f800000".
    std::snprintf(bits, sizeof bits, "0x%08" PRIx32, BitsOf(number));
    return {{"floatBits", bits}};
}

// Accepts just the form EncodeValue writes: "0x" and eight lowercase hex digits. Anything else,
// uppercase digits included, returns false and leaves `out` untouched.
bool DecodeFloatBits(const std::string& text, float& out) {
    if (text.size() != 10 || text.compare(0, 2, "0x") != 0) return false;
    uint32_t bits = 0;
    for (size_t i = 2; i < text.size(); ++i) {
        const char c = text[i];
        uint32_t digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else {
            return false;
        }
        // Each digit moves the earlier ones up four bits, so "7f" gives 0x7 and then 0x7f; eight
        // digits fill the 32 bits exactly and none is shifted out.
        bits = bits << 4 | digit;
    }
    out = FloatFromBits(bits);
    return true;
}

// One typed value: an object with exactly one member naming its type.
bool DecodeValue(const json& typed, StoreValue& out) {
    // Requiring exactly one member also makes begin() below safe to read.
    if (!typed.is_object() || typed.size() != 1) return false;
    const auto member = typed.begin();
    const std::string& type = member.key();
    const json& value = member.value();
    if (type == "int") {
        // The parser stores non-negative integers as unsigned, so 7 is handled here and -7 further
        // down. The range is checked before the cast: 2147483647 passes, 2147483648 is refused
        // rather than wrapped.
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(number);
            return true;
        }
        if (!value.is_number_integer()) return false;
        const auto number = value.get<int64_t>();
        // -2147483648 still fits; -2147483649 is refused.
        if (number < std::numeric_limits<int32_t>::min() ||
            number > std::numeric_limits<int32_t>::max()) {
            return false;
        }
        out = static_cast<int32_t>(number);
        return true;
    }
    if (type == "float") {
        if (!value.is_number()) return false;
        const auto number = value.get<double>();
        // Written as a negated <= so that NaN fails too. A number such as 1e39 is refused here
        // because narrowing a double beyond float's range is undefined. Whole numbers like 2 are
        // accepted as floats.
        if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return false;
        out = static_cast<float>(number);
        return true;
    }
    if (type == "floatBits") {
        float number;
        // The type test must come first: get_ref throws when the value is not a string.
        if (!value.is_string() || !DecodeFloatBits(value.get_ref<const std::string&>(), number)) {
            return false;
        }
        out = number;
        return true;
    }
    if (type == "text") {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    }
    return false;
}

}  // namespace

std::string EncodeSave(const StoreValues& values) {
    // One key a line, so the file reads and diffs well.
    const auto text = [](const json& value) {
        // An indent of -1 keeps the value on one line. The replace handler matters because the
        // default one throws on text that is not valid UTF-8.
        return value.dump(-1, ' ', false, json::error_handler_t::replace);
    };
    std::string out = "{\"format\": " + text(kFormatName) +
                      ", \"version\": " + std::to_string(kSaveFormatVersion) + ", \"values\": {";
    // The first entry gets no comma and each later one gets it in front, so there is no trailing
    // comma, and an empty store still gives valid JSON.
    const char* separator = "\n  ";
    for (const auto& [key, value] : values) {
        out += separator + text(key) + ": " + text(EncodeValue(value));
        separator = ",\n  ";
    }
    out += "\n}}\n";
    return out;
}

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The limit is tested before a byte is added, so an escape is never cut in half and the
        // result may run over: at 59 of 60 bytes an escape makes 63, and "..." makes 66.
        if (out.size() >= maxBytes) {
            out += "...";
            break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped as well, so a literal \x0a in the text cannot be mistaken for
        // an escaped newline.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out;
}

// `values` is written only on success and `error` only on failure.
bool DecodeSave(std::string_view text, StoreValues& values, std::string& error) {
    if (NestingDepth(text, kMaxNesting) > kMaxNesting) {
        error = "nested more than " + std::to_string(kMaxNesting) + " levels deep";
        return false;
    }
    json parsed;
    try {
        parsed = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // The parser quotes what it last read, which may be long or not even text.
        error = "not JSON: " + Excerpt(e.what(), 2 * kExcerptBytes);
        return false;
    }
    const json& file = parsed;
    // find on JSON that is not an object returns end(), so these lookups may come before the
    // is_object test.
    const auto format = file.find("format");
    const auto version = file.find("version");
    const auto encoded_values = file.find("values");
    // Three members here, together with the three lookups, leave no room for an unknown one.
    if (!file.is_object() || file.size() != 3 || format == file.end() || *format != kFormatName) {
        error = "not a save file of this game";
        return false;
    }
    // A version written as 1.0 parses as a float and is refused here.
    if (version == file.end() || !version->is_number_integer()) {
        error = "no format version";
        return false;
    }
    if (*version != kSaveFormatVersion) {
        error = "format version " + version->dump() + ", this build reads version " +
                std::to_string(kSaveFormatVersion);
        return false;
    }
    if (encoded_values == file.end() || !encoded_values->is_object()) {
        error = "no values";
        return false;
    }
    // Entries gather in a local map, so one bad value cannot leave the caller with half a save.
    StoreValues decoded;
    for (const auto& [key, typed] : encoded_values->items()) {
        StoreValue value;
        if (!DecodeValue(typed, value)) {
            error =
                "value of \"" + Excerpt(key, kExcerptBytes) + "\" is not a typed value: " +
                Excerpt(typed.dump(-1, ' ', false, json::error_handler_t::replace), kExcerptBytes);
            return false;
        }
        decoded.emplace(key, std::move(value));
    }
    values = std::move(decoded);
    return true;
}

}  // namespace engine
