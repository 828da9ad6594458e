/*
 * Holds the rules of a run as functions that take a SavedRun and hand back a changed one, so a
 * result reaches the store only when the caller uses SavedRun::Write. A press goes through
 * PressAdvances before the stage moves. The day check sorts today against the stored day, then
 * credits dots, takes steps back or ends the run, and stamps the new day last. The second half
 * keeps the history of marked days: text is parsed, one day is merged in and the whole is
 * formatted again, with anything out of form or over the cap refused instead of cut down.
 */
#include "game/core/run.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/calendar/date_text.h"
#include "engine/store/store.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_ranges.h"

namespace quillory {

namespace {

void WriteInt(engine::Store& store, const char* key, std::int32_t value) {
    if (store.GetInt(key) != value) store.SetInt(key, value);
}

void WriteFloat(engine::Store& store, const char* key, float value) {
    // Comparing bytes also lets a saved NaN match itself; with != it would differ from itself and
    // be written again each time.
    const float saved = store.GetFloat(key);
    // Bit for bit, as the store compares: 0.0f replaces -0.0f.
    if (std::memcmp(&saved, &value, sizeof value) != 0) store.SetFloat(key, value);
}

void WriteText(engine::Store& store, const char* key, const std::string& value) {
    if (store.GetString(key) != value) store.SetString(key, value);
}

}  // namespace

SavedRun SavedRun::Read(const engine::Store& store) {
    SavedRun run;
    run.firstTime = store.GetInt(keys::kFirstTime);
    run.days = store.GetInt(keys::kDays);
    run.timesButtonPressed = store.GetInt(keys::kTimesButtonPressed);
    run.n = store.GetFloat(keys::kN);
    run.thingComplete = store.GetInt(keys::kThingComplete);
    run.daysSinceLast = store.GetInt(keys::kDaysSinceLast);
    run.lastDay = store.GetString(keys::kLastDay);
    run.lastDayInstant = store.GetString(keys::kLastDayInstant);
    return run;
}

void SavedRun::Write(engine::Store& store) const {
    WriteInt(store, keys::kFirstTime, firstTime);
    WriteInt(store, keys::kDays, days);
    WriteInt(store, keys::kTimesButtonPressed, timesButtonPressed);
    WriteFloat(store, keys::kN, n);
    WriteInt(store, keys::kThingComplete, thingComplete);
    WriteInt(store, keys::kDaysSinceLast, daysSinceLast);
    WriteText(store, keys::kLastDay, lastDay);
    WriteText(store, keys::kLastDayInstant, lastDayInstant);
}

// Only the revision number is compared, so one memo belongs to one store. The reference points at
// the memo's own copy, which a later Get may overwrite.
const SavedRun& SavedRunMemo::Get(const engine::Store& store) {
    if (revision_ != store.revision()) {
        revision_ = store.revision();
        run_ = SavedRun::Read(store);
    }
    return run_;
}

std::int32_t DaysCredited(const engine::LocalDate& last, const engine::LocalDate& today,
                          std::int32_t unspent) {
    // The sum is made in 64 bits and then cut to the int32 maximum. From 1 March to 4 March with 2
    // dots unspent gives 3 + 2 = 5.
    const std::int64_t days = engine::DaysBetween(last, today);
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(days + unspent, std::numeric_limits<std::int32_t>::max()));
}

// An instant that does not parse gives false, so CheckDay then treats an earlier date as a clock
// turned back. An equal instant counts as a move.
bool MovedWest(const std::string& checkedInstant, std::int64_t instant) {
    const auto checked = engine::ParseInstant(checkedInstant);
    return checked && instant >= *checked;
}

bool PressAdvances(std::int32_t presses, std::int32_t days, float stage, std::size_t spriteCount) {
    // D + 1 is formed wide: a saved wait at the int maximum must not wrap.
    const float pace = static_cast<float>(presses) / static_cast<float>(std::int64_t{days} + 1);
    // The count becomes an int before 1 is taken off, as an unsigned 0 would wrap. With 5 sprites,
    // stage 2 and a wait of 9 days, needed is 2 / 4 = 0.5: the 5th press (5 / 10) passes, the 4th
    // (4 / 10) does not.
    const float needed = stage / static_cast<float>(static_cast<int>(spriteCount) - 1);
    return pace >= needed;
}

PressOutcome Press(const SavedRun& run, std::size_t spriteCount, bool nextImageIsLast) {
    PressOutcome outcome{run};
    SavedRun& next = outcome.run;
    next.timesButtonPressed = SaturatingAdd(run.timesButtonPressed, 1);
    // The press being made is already in the count that is judged, against the stage before it. It
    // stays counted when the stage does not move, also on a complete run.
    if (!PressAdvances(next.timesButtonPressed, run.days, run.n, spriteCount) || run.complete())
        return outcome;
    outcome.advanced = true;
    next.n = run.n + 1.0f;
    // With no sprites PressAdvances divides by -1 and lets the press through, so the count is
    // tested here to keep such a run from completing.
    if (spriteCount > 0 && nextImageIsLast) {
        outcome.completed = true;
        next.thingComplete = 1;
    }
    return outcome;
}

// Stricter than inProgress() and complete(), which test for nonzero and for 1. For values of 0 and
// 1, the range MendSavedNumbers enforces, they agree.
bool EvolveClickable(const SavedRun& run) {
    return run.firstTime == 1 && run.daysSinceLast >= 1 && run.thingComplete == 0;
}

SavedRun SpendDot(const SavedRun& run) {
    SavedRun spent = run;
    spent.daysSinceLast = std::max(run.daysSinceLast - 1, 0);
    return spent;
}

// The stage drops with each step whether or not the press taken away had advanced it: 5 presses at
// stage 2 become 4 at stage 1, then 3 at stage 1.
SavedRun StepBack(const SavedRun& run) {
    SavedRun back = run;
    back.timesButtonPressed = std::max(run.timesButtonPressed - 1, 0);
    back.n = std::max(run.n - 1.0f, 1.0f);
    return back;
}

// Both texts come from one reading, so they name the same moment. MovedWest relies on that pairing
// when it later weighs the instant against a date that went back.
void MarkChecked(SavedRun& run, const engine::ClockReading& now) {
    run.lastDay = engine::FormatDate(now.local.date);
    run.lastDayInstant = engine::FormatInstant(now.instant_ms);
}

SavedRun NoRun(const SavedRun& run, const engine::ClockReading& now) {
    SavedRun none = run;
    none.firstTime = 0;
    none.days = 0;
    none.timesButtonPressed = 0;
    none.n = 1.0f;
    none.thingComplete = 0;
    none.daysSinceLast = 1;
    MarkChecked(none, now);
    return none;
}

ClockBackOutcome ClockTurnedBack(const SavedRun& run, int days) {
    ClockBackOutcome outcome{false, 0, run};
    // No press and exactly one dot means there is nothing to take back, so the run itself goes.
    // The run is returned untouched here; CheckDay replaces it through NoRun.
    if (run.timesButtonPressed == 0 && run.daysSinceLast == 1) {
        outcome.endsRun = true;
        return outcome;
    }
    // The presses as they stood before the first step back bound the dots for every day.
    const std::int32_t presses = run.timesButtonPressed;
    // Three presses at stage 3 with 6 dots, turned back 4 days: the presses go 2, 1, 0 and stay,
    // the stage 2, 1, 1, and the dots 5, 4, then stop, since 4 - 1 is not above 3. stepsBack ends
    // at 3.
    for (int day = 0; day < days; ++day) {
        if (outcome.run.timesButtonPressed >= 1) {
            outcome.run = StepBack(outcome.run);
            ++outcome.stepsBack;
        }
        if (outcome.run.daysSinceLast - 1 > presses) --outcome.run.daysSinceLast;
    }
    return outcome;
}

// Compared as text, so a stored day that is empty or malformed counts as changed and gets replaced
// by the check.
bool DayChanged(const SavedRun& run, const engine::ClockReading& now) {
    return engine::FormatDate(now.local.date) != run.lastDay;
}

// The move west must be ruled out before the clock is taken as turned back, since both show an
// earlier date. A complete run loses nothing to an earlier date, and an equal date only renews the
// stamp.
DayCheckOutcome CheckDay(const SavedRun& run, const engine::ClockReading& now) {
    const engine::LocalDate today = now.local.date;
    DayCheckOutcome outcome{false, 0, run};
    bool keep = false;
    if (const auto last = engine::ParseDate(run.lastDay)) {
        if (*last < today) {
            outcome.run.daysSinceLast = DaysCredited(*last, today, run.daysSinceLast);
        } else if (today < *last && MovedWest(run.lastDayInstant, now.instant_ms)) {
            // A traveller: nothing to take back.
        } else if (today < *last && !run.complete()) {
            // The dates are passed earlier one first, which gives the positive count
            // ClockTurnedBack needs.
            const ClockBackOutcome back = ClockTurnedBack(run, engine::DaysBetween(today, *last));
            if (back.endsRun) {
                outcome.endsRun = true;
                outcome.run = NoRun(run, now);
            } else {
                outcome.stepsBack = back.stepsBack;
                outcome.run = back.run;
            }
        }
        // Read from the outcome, not from the run passed in: a run just ended by NoRun must no
        // longer keep its dots.
        keep = outcome.run.inProgress();
    }
    // No run, or a stored day that does not read: the one dot on offer.
    if (!keep) outcome.run.daysSinceLast = 1;
    // Stamped on every path, so the next check counts from this date, even when it is earlier than
    // the one stored before.
    MarkChecked(outcome.run, now);
    return outcome;
}

std::uint8_t DayHistory::MarksOn(const engine::LocalDate& date) const {
    // Emptiness comes first because an empty history has no meaningful first date. Dates outside
    // the kept span have no marks.
    if (days.empty() || date < first) return 0;
    const std::int64_t index = engine::DaysSinceEpoch(date) - engine::DaysSinceEpoch(first);
    return index < static_cast<std::int64_t>(days.size()) ? days[static_cast<std::size_t>(index)]
                                                          : 0;
}

engine::LocalDate DayHistory::last() const {
    return engine::DateFromDaysSinceEpoch(engine::DaysSinceEpoch(first) +
                                          static_cast<std::int64_t>(days.size()) - 1);
}

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::size_t kDateLength = 10;  // YYYY-MM-DD

// Lower case only, as FormatDayHistory writes it; any other character gives -1, which makes
// ParseDayHistory refuse the whole text.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Days without a mark at the end say nothing: the saved form may pad one.
void TrimEmptyEnd(DayHistory& history) {
    while (!history.days.empty() && history.days.back() == 0) history.days.pop_back();
    // Resetting the first date too makes all empty histories equal under operator==.
    if (history.days.empty()) history = DayHistory{};
}

}  // namespace

std::string FormatDayHistory(const DayHistory& history) {
    if (history.empty()) return "";
    std::string text = engine::FormatDate(history.first) + ":";
    text.reserve(text.size() + (history.days.size() + 1) / 2);
    for (std::size_t i = 0; i < history.days.size(); i += 2) {
        // Marks 3, 1, 3 from the first date give 3 | 1 << 2 = 7, then 3 with an empty partner:
        // "73". Masking to two bits keeps the index below 16.
        const int low = history.days[i] & 3;
        const int high = i + 1 < history.days.size() ? history.days[i + 1] & 3 : 0;
        text += kHexDigits[low | (high << 2)];
    }
    return text;
}

std::optional<DayHistory> ParseDayHistory(std::string_view text) {
    if (text.empty()) return DayHistory{};
    // The length test runs first, so the colon is looked up only in a text long enough to have
    // one. A date and colon without digits are refused.
    if (text.size() <= kDateLength + 1 || text[kDateLength] != ':') return std::nullopt;
    const std::string_view bits = text.substr(kDateLength + 1);
    // Checked before the reserve, so an overlong text costs no memory.
    if (bits.size() > (kMaxHistoryDays + 1) / 2) return std::nullopt;
    const auto first = engine::ParseDate(std::string(text.substr(0, kDateLength)));
    if (!first) return std::nullopt;
    DayHistory history{*first, {}};
    history.days.reserve(bits.size() * 2);
    for (char c : bits) {
        const int value = HexValue(c);
        if (value < 0) return std::nullopt;
        history.days.push_back(static_cast<std::uint8_t>(value & 3));
        history.days.push_back(static_cast<std::uint8_t>(value >> 2));
    }
    // Trimmed before the calendar test: when an odd number of days ends on the last date, the
    // empty half of the final digit would name a day beyond it.
    TrimEmptyEnd(history);
    if (history.empty()) return history;
    if (history.days.size() > static_cast<std::size_t>(kMaxHistoryDays)) return std::nullopt;
    // Every day kept is a day of the calendar.
    const std::int64_t end = engine::DaysSinceEpoch(history.first) +
                             static_cast<std::int64_t>(history.days.size()) - 1;
    if (end > engine::DaysSinceEpoch({engine::kMaxYear, 12, 31})) return std::nullopt;
    return history;
}

std::optional<DayHistory> RecordDay(const DayHistory& history, const engine::LocalDate& date,
                                    std::uint8_t marks) {
    marks &= kDayOpened | kDayPressed;
    if (!engine::IsValid(date)) return std::nullopt;
    // A call without marks must not stretch the history with empty days.
    if (marks == 0) return history;
    if (history.empty()) return DayHistory{date, {marks}};
    const std::int64_t first = engine::DaysSinceEpoch(history.first);
    const std::int64_t day = engine::DaysSinceEpoch(date);
    const std::int64_t size = static_cast<std::int64_t>(history.days.size());
    const std::int64_t from = std::min(first, day);
    const std::int64_t to = std::max(first + size - 1, day);
    // The span is measured before the copy, so a far-off date allocates nothing.
    if (to - from + 1 > kMaxHistoryDays) return std::nullopt;
    DayHistory next = history;
    if (day < first) {
        // The first date and the front padding must move together, or every older mark would shift
        // to another date. A history from 5 March given 2 March gets 3 entries in front.
        next.first = date;
        next.days.insert(next.days.begin(), static_cast<std::size_t>(first - day), 0);
    } else if (day >= first + size) {
        next.days.resize(static_cast<std::size_t>(day - first + 1), 0);
    }
    // Here from is the start of the widened history in every case, and the OR keeps marks already
    // there.
    next.days[static_cast<std::size_t>(day - from)] |= marks;
    return next;
}

std::vector<engine::LocalDate> GrowingDays(const DayHistory& history, std::string_view started,
                                           std::string_view finished) {
    std::vector<engine::LocalDate> days;
    const auto from = engine::ParseDate(started);
    const auto to = engine::ParseDate(finished);
    if (!from || !to || history.empty()) return days;
    // Only the days the history keeps can have been pressed.
    const std::int64_t first = engine::DaysSinceEpoch(history.first);
    // Clipping both ends to the kept span keeps the index inside the vector. With 3 to 10 March
    // kept and a wait from 1 to 5 March, the 3rd to the 5th are looked at; if the ends cross, the
    // loop does not run.
    const std::int64_t begin = std::max(engine::DaysSinceEpoch(*from), first);
    const std::int64_t end = std::min(engine::DaysSinceEpoch(*to),
                                      first + static_cast<std::int64_t>(history.days.size()) - 1);
    for (std::int64_t day = begin; day <= end; ++day)
        if (history.days[static_cast<std::size_t>(day - first)] & kDayPressed)
            days.push_back(engine::DateFromDaysSinceEpoch(day));
    return days;
}

std::optional<engine::LocalDate> RunStarted(const SavedRun& run, std::string_view finishDate) {
    if (!run.inProgress() || run.complete() || run.days < 1) return std::nullopt;
    const auto due = engine::ParseDate(finishDate);
    if (!due) return std::nullopt;
    // Due on 11 March after a wait of 10 days gives 1 March. The number is checked against the
    // calendar's first day before it becomes a date.
    const std::int64_t start = engine::DaysSinceEpoch(*due) - run.days;
    if (start < engine::DaysSinceEpoch({engine::kMinYear, 1, 1})) return std::nullopt;
    return engine::DateFromDaysSinceEpoch(start);
}

DayHistory ReadDayHistory(const engine::Store& store) {
    return ParseDayHistory(store.GetString(keys::kDaysSeen)).value_or(DayHistory{});
}

void RecordDayInSave(engine::Store& store, const engine::LocalDate& date, std::uint8_t marks) {
    if (marks & kDayPressed) marks |= kDayOpened;
    const std::string& saved = store.GetString(keys::kDaysSeen);
    std::optional<DayHistory> history = ParseDayHistory(saved);
    if (!history) {
        // Put aside before anything can replace it. ReadDayHistory only reads such a text as empty
        // and leaves the save alone.
        store.SetString(keys::kDaysSeenUnreadable, saved);
        history = DayHistory{};
    }
    const std::optional<DayHistory> next = RecordDay(*history, date, marks);
    // A refused day leaves the saved history as it stands.
    if (!next) return;
    WriteText(store, keys::kDaysSeen, FormatDayHistory(*next));
}

}  // namespace quillory
