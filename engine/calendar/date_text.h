#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar/date.h"

// Text forms of dates, times and whole numbers. Saved dates use FormatDate, so the same date
// always gives the same text and ParseDate reads it back as that date.
namespace engine {

// "2027-03-01". Throws DateRangeError for an invalid date.
std::string FormatDate(const LocalDate& date);
// Exactly YYYY-MM-DD with digits only, naming a real date in years 1..9999 ("2027-02-29" and
// " 2027-03-01" are rejected).
std::optional<LocalDate> ParseDate(std::string_view text);

// "2027-03-01T09:00:00"; milliseconds are not written. Throws DateRangeError when invalid.
std::string FormatDateTime(const LocalDateTime& time);
// Exactly YYYY-MM-DDTHH:MM:SS (hours 00..23); the milliseconds read as 0.
std::optional<LocalDateTime> ParseDateTime(std::string_view text);

// An instant as UTC, "2027-03-01T08:00:00.250Z" (milliseconds since 1970 in, the same out).
// Throws DateRangeError outside UTC years 1..9999.
std::string FormatInstant(int64_t instant_ms);
// Exactly the form FormatInstant writes.
std::optional<int64_t> ParseInstant(std::string_view text);

// A whole number as a player types it: optional ASCII blanks around, one optional sign, decimal
// digits, within int32. "1.5", "1e3", "12a", "- 3" and "" are not whole numbers.
std::optional<int32_t> ParseWholeNumber(std::string_view text);

}  // namespace engine
