// The date parsers: a text either is refused or names a date, time or clock move whose own
// text is exactly the one read (the forms are strict, so there is one text per value). A
// calendar of days kept reads back as itself once written, within its cap and the calendar.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/calendar/clock.h"
#include "engine/calendar/date.h"
#include "engine/calendar/date_text.h"
#include "game/core/run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto date = engine::ParseDate(text)) {
        if (!engine::IsValid(*date)) std::abort();
        if (engine::FormatDate(*date) != text) std::abort();
        const auto back = engine::DateFromDaysSinceEpoch(engine::DaysSinceEpoch(*date));
        if (back != *date) std::abort();
    }
    if (const auto time = engine::ParseDateTime(text)) {
        if (engine::FormatDateTime(*time) != text) std::abort();
    }
    if (const auto offset = engine::ParseClockOffset(text)) {
        // Moving a clock by any offset the parser accepts either works or says it left the
        // calendar; it never wraps.
        engine::FakeClock clock(*engine::ParseDateTime("2027-03-01T09:00:00"));
        try {
            clock.Shift(*offset);
            const engine::LocalDateTime now = clock.Now();
            if (!engine::IsValid(now)) std::abort();
        } catch (const engine::DateRangeError&) {
        }
    }
    if (const auto history = quillory::ParseDayHistory(text)) {
        if (history->days.size() > static_cast<std::size_t>(quillory::kMaxHistoryDays))
            std::abort();
        const auto again = quillory::ParseDayHistory(quillory::FormatDayHistory(*history));
        if (!again || *again != *history) std::abort();
        // A day marked on either side of it, or on it, keeps every day it had.
        if (!history->empty())
            for (const int step : {-1, 0, 1}) {
                engine::LocalDate date = history->first;
                try {
                    date = engine::AddDays(history->first, step);
                } catch (const engine::DateRangeError&) {
                    continue;
                }
                const auto marked = quillory::RecordDay(*history, date, quillory::kDayOpened);
                if (!marked) continue;
                for (std::size_t i = 0; i < history->days.size(); ++i) {
                    const auto day = engine::AddDays(history->first, static_cast<int>(i));
                    if ((marked->MarksOn(day) & history->days[i]) != history->days[i]) std::abort();
                }
            }
    }
    return 0;
}
