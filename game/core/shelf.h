#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class App;
}

namespace quillory {

// One finished Thing on the shelf: its kind, the wait it was grown with, the day it was
// finished and the theme it was finished in (the heart's last picture follows the theme).
struct ShelfEntry {
    std::string kind;
    std::int32_t days = 0;
    std::string date;  // as saved dates are: YYYY-MM-DD
    bool dark = false;
    std::string started;  // the day its wait was entered, as dates are; empty when not kept

    bool operator==(const ShelfEntry&) const = default;
};

// The saved form of the shelf, oldest first:
//   [{"kind":"heart","days":12,"date":"2027-03-13","started":"2027-03-01","theme":"bright"}, ...]
// ("started" only where it was kept: Things finished by earlier versions have none).
// The empty text is an empty shelf.
std::string FormatShelf(const std::vector<ShelfEntry>& entries);
// The entries of a saved shelf, or nothing when the text is not one (any entry with an unknown
// kind, a wait below 1, an unreadable date or an unknown theme makes the whole text unreadable).
std::optional<std::vector<ShelfEntry>> ParseShelf(std::string_view text);

// The shelf as saved; an unreadable one reads as empty, with one warning in the log.
std::vector<ShelfEntry> ReadShelf(engine::App& app);
// Puts a finished Thing on the shelf. An unreadable saved shelf is kept aside under
// "shelfUnreadable" before the new list replaces it, so nothing read before is overwritten.
void AddToShelf(engine::App& app, const ShelfEntry& entry);
void ClearShelf(engine::App& app);

}  // namespace quillory
