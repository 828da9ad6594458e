// The wait a player types: read as a whole number and turned into the finish date, as the
// wait-time entry does. Nothing typed may fail other than by being refused.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/calendar/date.h"
#include "engine/calendar/date_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto days = engine::ParseWholeNumber(text);
    if (!days) return 0;
    // A whole number reads back from its own text.
    if (engine::ParseWholeNumber(std::to_string(*days)) != days) std::abort();
    for (const engine::LocalDate today : {engine::LocalDate{2027, 3, 1}, engine::LocalDate{1, 1, 1},
                                          engine::LocalDate{9999, 12, 31}}) {
        try {
            const engine::LocalDate finish = engine::AddDays(today, *days);
            if (engine::DaysBetween(today, finish) != *days) std::abort();
            const std::string saved = engine::FormatDate(finish);
            if (engine::ParseDate(saved) != finish) std::abort();
        } catch (const engine::DateRangeError&) {
            // A wait past the calendar is refused, as the entry refuses it.
        }
    }
    return 0;
}
