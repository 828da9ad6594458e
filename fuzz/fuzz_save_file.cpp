// The save loader: any file text either loads or is refused with a short reason, and what
// loads writes back to a file that loads to the same values. The saved numbers are then
// brought into their keys' ranges as at every start.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/store/save_format.h"
#include "engine/store/store.h"
#include "game/core/saved_ranges.h"

namespace {

bool Same(const engine::StoreValue& a, const engine::StoreValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* number = std::get_if<float>(&a)) {
        const float other = std::get<float>(b);
        return std::memcmp(number, &other, sizeof other) == 0;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::StoreValues values;
    std::string error;
    if (!engine::DecodeSave(text, values, error)) {
        if (error.size() > 400) std::abort();  // reasons quote short excerpts only
        return 0;
    }
    engine::StoreValues again;
    if (!engine::DecodeSave(engine::EncodeSave(values), again, error)) std::abort();
    // Texts that are not UTF-8 are written with U+FFFD, so only their count must agree.
    if (again.size() != values.size()) std::abort();
    for (const auto& [key, value] : values) {
        const auto found = again.find(key);
        if (found == again.end()) continue;  // a key of invalid UTF-8 is written replaced
        if (!std::holds_alternative<std::string>(value) && !Same(value, found->second))
            std::abort();
    }

    engine::Store store([](const std::string&) {});
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) store.SetInt(key, *number);
        if (const auto* number = std::get_if<float>(&value)) store.SetFloat(key, *number);
        if (const auto* words = std::get_if<std::string>(&value)) store.SetString(key, *words);
    }
    quillory::MendSavedNumbers(store, [](const std::string&) {});
    if (store.GetInt("firstTime") < 0 || store.GetInt("firstTime") > 1) std::abort();
    if (store.GetInt("days") < 0 || store.GetInt("days") > quillory::MaxWaitDays()) std::abort();
    const float stage = store.GetFloat("n");
    if (stage != 0.0f && !(stage >= 1.0f)) std::abort();
    quillory::MendSavedNumbers(store, [](const std::string&) { std::abort(); });  // all mended
    return 0;
}
