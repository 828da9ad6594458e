// The language-file parser: any file text fills a table without failing, and every value
// turns into label text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/language/translation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    quillory::LanguageTable table;
    quillory::AddLanguageEntries(text, table);
    std::size_t total = 0;
    for (const auto& [key, value] : table) {
        if (key.find('\n') != std::string_view::npos) std::abort();
        if (key.find('=') != std::string_view::npos) std::abort();  // split at the first '='
        const std::string shown = quillory::WithLineBreaks(value);
        if (shown.size() > value.size()) std::abort();
        total += key.size() + value.size();
    }
    if (total > size) std::abort();
    // Reading the same file again keeps the first entry of every key.
    quillory::LanguageTable twice = table;
    quillory::AddLanguageEntries(text, twice);
    if (twice != table) std::abort();
    return 0;
}
