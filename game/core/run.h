#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calendar/clock.h"
#include "engine/calendar/date.h"

namespace engine {
class Store;
}

namespace quillory {

// The run as the save holds it: the Thing, its wait, its presses and its dots. The rules below
// take one and give the next; the Thing and the evolve button only call them, show the result
// and keep the save in step.
struct SavedRun {
    std::int32_t firstTime = 0;  // 1 while a run is on
    std::int32_t days = 0;       // the wait entered
    std::int32_t timesButtonPressed = 0;
    float n = 0.0f;  // the stage shown, from 1
    std::int32_t thingComplete = 0;
    std::int32_t daysSinceLast = 0;  // unspent dots
    std::string lastDay;             // the date dots were last credited
    std::string lastDayInstant;      // the instant lastDay was written, for travellers

    bool inProgress() const { return firstTime != 0; }
    bool complete() const { return thingComplete == 1; }

    // The one place the run is read from and written to the save. Write sets only what
    // differs, so a key never written stays absent and an unchanged run marks nothing.
    static SavedRun Read(const engine::Store& store);
    void Write(engine::Store& store) const;
};

// The run as the save held it at its latest revision, read again only when the save changed:
// what a screen shows every frame costs no reading while nothing changes.
class SavedRunMemo {
public:
    const SavedRun& Get(const engine::Store& store);
    // The save revision the run was read at.
    std::uint64_t revision() const { return revision_; }

private:
    std::uint64_t revision_ = ~std::uint64_t{0};
    SavedRun run_;
};

// Dots earned on the calendar from `last` to `today` on top of the unspent ones; a count beyond
// int32 stays at its largest value.
std::int32_t DaysCredited(const engine::LocalDate& last, const engine::LocalDate& today,
                          std::int32_t unspent);

// The local date went back while the true instant did not (it is at or after the instant the
// day was last checked): the device changed its time zone westward, and nothing was turned
// back. Without a saved instant (an older save) it cannot tell, and says no.
bool MovedWest(const std::string& checkedInstant, std::int64_t instant);

// One evolve press: the count grows; the stage advances when the presses keep pace with the
// wait and the Thing is not complete; it completes when the image it advances to is the last
// one (`nextImageIsLast`, a matter of the pictures).
struct PressOutcome {
    SavedRun run;
    bool advanced = false;
    bool completed = false;
};
PressOutcome Press(const SavedRun& run, std::size_t spriteCount, bool nextImageIsLast);

// The evolve button takes presses exactly while a run is on, a dot waits and the Thing is not
// complete.
bool EvolveClickable(const SavedRun& run);

// The evolve button spends a dot on each press (none below 0: the button takes no press then).
SavedRun SpendDot(const SavedRun& run);

// Whether the stage of a run may advance on this press: presses keep pace with the wait when
// p / (D + 1) >= n / (L - 1), each side one single-precision division.
bool PressAdvances(std::int32_t presses, std::int32_t days, float stage, std::size_t spriteCount);

// One stage back for a day the clock was turned back: a press less (not below 0), a stage
// less (not below 1).
SavedRun StepBack(const SavedRun& run);

// The run thrown away: the first row of the save's phases, today the last day seen.
SavedRun NoRun(const SavedRun& run, const engine::ClockReading& now);

// The clock turned back by `days` (at least 1) while a run is on and not complete. Right after
// a wait was entered (no press, the one dot) the run ends; otherwise one stage goes back per
// day while presses are left, and a dot per day while more dots wait than the presses made
// at the start would leave.
struct ClockBackOutcome {
    bool endsRun = false;
    int stepsBack = 0;  // stages taken back, each one StepBack
    SavedRun run;       // the run after the steps (unchanged when it ends)
};
ClockBackOutcome ClockTurnedBack(const SavedRun& run, int days);

// The evolve button's day check when the stored day differs from today's: credits dots for new
// days, keeps everything for a move west, takes back for a clock turned back, and holds the
// one dot while no run is on or the stored day does not read. The outcome's run has today as
// its last day.
struct DayCheckOutcome {
    bool endsRun = false;
    int stepsBack = 0;
    SavedRun run;
};
// Whether the check has anything to do: the stored day is not today's.
bool DayChanged(const SavedRun& run, const engine::ClockReading& now);
DayCheckOutcome CheckDay(const SavedRun& run, const engine::ClockReading& now);
// The day saved with its instant, as every check and reset leaves it.
void MarkChecked(SavedRun& run, const engine::ClockReading& now);

// The days the player came back, as the save keeps them under "daysSeen": from the first date
// on, for every local calendar date whether the game was opened and whether an evolve press
// was made. A day is a local date, as for the streak: a flight across time zones or a clock
// turned back only names another date, which is marked like any other; nothing already marked
// is ever taken away.
enum DayMark : std::uint8_t { kDayOpened = 1, kDayPressed = 2 };

struct DayHistory {
    engine::LocalDate first;
    std::vector<std::uint8_t> days;  // one entry a day from `first`: DayMark bits

    bool empty() const { return days.empty(); }
    std::uint8_t MarksOn(const engine::LocalDate& date) const;
    bool Opened(const engine::LocalDate& date) const { return MarksOn(date) & kDayOpened; }
    bool Pressed(const engine::LocalDate& date) const { return MarksOn(date) & kDayPressed; }
    // The last date kept (only meaningful when not empty).
    engine::LocalDate last() const;

    bool operator==(const DayHistory&) const = default;
};

// A hundred years of days: a longer history is refused rather than kept, both when read and
// when a day would stretch it (a clock set decades away).
inline constexpr int kMaxHistoryDays = 36600;

// The saved form: the first date, a colon, then one hex digit for every two days, the earlier
// day in the low two bits ("2027-03-01:31" is opened and pressed on the 1st, opened on the
// 2nd). The empty history is the empty text.
std::string FormatDayHistory(const DayHistory& history);
// The history a saved text holds; the empty text is the empty history. Anything else that is
// not exactly the form above (a bad date, a stray character, more days than the cap, days past
// the calendar's last date) is nothing.
std::optional<DayHistory> ParseDayHistory(std::string_view text);
// The history with `marks` added on `date`: days before the first are put in front, days
// after the last added at the end. Nothing (refused) when the history would grow past the cap.
std::optional<DayHistory> RecordDay(const DayHistory& history, const engine::LocalDate& date,
                                    std::uint8_t marks);

// The days a Thing grew: the dates from `started` to `finished`, both counted, on which an
// evolve press was made, earliest first. Nothing when either date does not read (a Thing
// finished before the first day of its wait was kept has none) or when the wait would have
// begun after the day it was finished.
std::vector<engine::LocalDate> GrowingDays(const DayHistory& history, std::string_view started,
                                           std::string_view finished);

// The day the run in progress began: its wait was entered `days` before the day it is due
// ("finishDate", written with every accepted entry). Nothing while no run is on, once the Thing
// is complete (it is on the shelf then), or when the due day or the wait does not read.
std::optional<engine::LocalDate> RunStarted(const SavedRun& run, std::string_view finishDate);

// The history as saved; an unreadable one reads as empty.
DayHistory ReadDayHistory(const engine::Store& store);
// Marks a day in the saved history; writes only when it changes. An unreadable saved history
// is kept aside under "daysSeenUnreadable" before a new one starts, so nothing is overwritten
// unread. A press is made in an open game: it marks the day opened too.
void RecordDayInSave(engine::Store& store, const engine::LocalDate& date, std::uint8_t marks);

}  // namespace quillory
