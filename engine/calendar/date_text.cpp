#include "engine/calendar/date_text.h"

#include <cstdio>
#include <limits>

#include "engine/calendar/civil.h"

namespace engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads `count` digits at `pos`; false unless all of them are digits.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& out) {
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (!IsDigit(text[i])) return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

std::optional<LocalDate> ParseDatePrefix(std::string_view text) {
    LocalDate date;
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' ||
        !ReadDigits(text, 0, 4, date.year) || !ReadDigits(text, 5, 2, date.month) ||
        !ReadDigits(text, 8, 2, date.day) || !IsValid(date)) {
        return std::nullopt;
    }
    return date;
}

}  // namespace

std::string FormatDate(const LocalDate& date) {
    if (!IsValid(date)) throw DateRangeError("not a valid date between 0001-01-01 and 9999-12-31");
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<LocalDate> ParseDate(std::string_view text) {
    if (text.size() != 10) return std::nullopt;
    return ParseDatePrefix(text);
}

std::string FormatDateTime(const LocalDateTime& time) {
    if (!IsValid(time)) throw DateRangeError("not a valid local date and time");
    char text[40];
    std::snprintf(text, sizeof text, "T%02d:%02d:%02d", time.hour, time.minute, time.second);
    return FormatDate(time.date) + text;
}

std::optional<LocalDateTime> ParseDateTime(std::string_view text) {
    if (text.size() != 19 || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const std::optional<LocalDate> date = ParseDatePrefix(text);
    LocalDateTime time;
    if (!date || !ReadDigits(text, 11, 2, time.hour) || !ReadDigits(text, 14, 2, time.minute) ||
        !ReadDigits(text, 17, 2, time.second)) {
        return std::nullopt;
    }
    time.date = *date;
    if (!IsValid(time)) return std::nullopt;
    return time;
}

std::string FormatInstant(int64_t instant_ms) {
    constexpr int64_t kDayMs = 86'400'000;
    int64_t days = instant_ms / kDayMs;
    int64_t rest = instant_ms % kDayMs;
    if (rest < 0) {
        rest += kDayMs;
        --days;
    }
    const civil::CivilDay day = civil::CivilFromDays(days);
    if (day.year < kMinYear || day.year > kMaxYear)
        throw DateRangeError("instant outside UTC years 1..9999");
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ",
                  static_cast<int>(day.year), day.month, day.day,
                  static_cast<int>(rest / 3'600'000), static_cast<int>(rest / 60'000 % 60),
                  static_cast<int>(rest / 1000 % 60), static_cast<int>(rest % 1000));
    return text;
}

std::optional<int64_t> ParseInstant(std::string_view text) {
    if (text.size() != 24 || text[19] != '.' || text[23] != 'Z') return std::nullopt;
    const std::optional<LocalDateTime> time = ParseDateTime(text.substr(0, 19));
    int ms = 0;
    if (!time || !ReadDigits(text, 20, 3, ms)) return std::nullopt;
    const int64_t days = civil::DaysFromCivil(time->date.year, time->date.month, time->date.day);
    return ((days * 24 + time->hour) * 60 + time->minute) * 60'000 + time->second * 1000 + ms;
}

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The magnitude may reach 2^31 for the most negative value; stop before it can overflow.
    const int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + (negative ? 1 : 0);
    int64_t magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace engine
