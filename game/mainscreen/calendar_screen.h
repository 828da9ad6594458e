#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/calendar/date.h"
#include "engine/core/math.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/build.h"
#include "engine/ui/pointer_events.h"
#include "game/core/run.h"
#include "game/core/shelf.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace quillory {

class UIController;

// The keys of the texts the calendar writes from code: names of months and weekdays, the
// first day of the week, dates and counts of days.
std::vector<std::string> CalendarTextKeys();

// A month of the calendar: its year and month.
struct CalendarMonth {
    int year = 1;
    int month = 1;

    friend auto operator<=>(const CalendarMonth&, const CalendarMonth&) = default;
};

// The month `months` away, held within the calendar's years.
CalendarMonth StepMonth(const CalendarMonth& from, int months);
// Weekday of a date, 0 = Sunday.
int Weekday(const engine::LocalDate& date);
// The empty cells before the first of the month on a page whose weeks start on `firstWeekday`
// (0 = Sunday, 1 = Monday).
int LeadingBlanks(const CalendarMonth& month, int firstWeekday);

// The months the pages go through: from the earliest of the history, the shelf and today to
// the latest of them (a clock turned back leaves days after today).
struct CalendarSpan {
    CalendarMonth first;
    CalendarMonth last;
};
CalendarSpan PagesFor(const DayHistory& history, const std::vector<ShelfEntry>& shelf,
                      const engine::LocalDate& today);

// One Thing's growing days as the calendar marks them: its kind and the days it was pressed
// on, earliest first.
struct Growing {
    std::string kind;
    std::vector<engine::LocalDate> days;

    bool operator==(const Growing&) const = default;
};

// The run in progress as the calendar sees it: its kind and the day its wait was entered.
struct RunInProgress {
    std::string kind;
    engine::LocalDate started;
};

// Every Thing that grew: the shelf's entries whose first day was kept, in the shelf's order,
// each over its own wait; then the run in progress, from its first day to today. A Thing
// without a day pressed in the history is left out.
std::vector<Growing> ThingsGrown(const DayHistory& history, const std::vector<ShelfEntry>& shelf,
                                 const std::optional<RunInProgress>& run,
                                 const engine::LocalDate& today);

// The bands under the days are drawn in lanes, so that two Things growing on one day (the day
// one was finished and the next one's wait began) both show.
inline constexpr int kGrowthLanes = 2;

// What a lane of one day shows: the Thing (its index in ThingsGrown's list, -1 for none), and
// whether the same Thing grew the day before and the day after, where the band runs on.
struct GrowthMark {
    int thing = -1;
    bool joinsBefore = false;
    bool joinsAfter = false;

    bool operator==(const GrowthMark&) const = default;
};
using DayGrowth = std::array<GrowthMark, kGrowthLanes>;

// The month's days from the 1st, each with its lanes. The Things that grew in the month take the
// first lane free since their last day, in the order they began; where more overlap than there
// are lanes, the later ones share the last lane and the latest shows.
std::vector<DayGrowth> MonthGrowth(const std::vector<Growing>& things, const CalendarMonth& month);

// A kind's colour on the calendar: its main hue, deep enough to read on the bright background
// and light enough on the dark one.
engine::Color GrowthColor(std::string_view kind, bool dark);

// The calendar of the days the player came back: one month a page, the days opened and the
// days an evolve press was made, today, the streak and its record, and the Things finished
// that month on the days they were finished. Wired in the scene; refreshed whenever it opens
// or turns a page.
class CalendarPage : public engine::Component {
public:
    static constexpr int kCells = 42;  // six weeks

    // A band under a day: a bar with round caps at the ends where it does not run on.
    struct Band {
        engine::Ref<engine::Image> bar;
        engine::Ref<engine::Image> startCap;
        engine::Ref<engine::Image> endCap;
    };

    struct Cell {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Image> disc;   // opened: soft; pressed: full
        engine::Ref<engine::Image> ring;   // today
        engine::Ref<engine::Text> number;
        engine::Ref<engine::Image> thing;  // a Thing finished that day
        std::array<Band, kGrowthLanes> bands;  // the Things that grew that day
    };

    engine::Ref<UIController> mainScreen;  // whose language it speaks
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> previous;
    engine::Ref<engine::Button> next;
    std::vector<engine::Ref<engine::Text>> weekdays;  // seven, left to right
    std::vector<Cell> cells;
    engine::Ref<engine::GameObject> grid;  // as tall as the weeks the month spans
    float weekHeight = 0.0f;
    engine::Ref<engine::Text> streak;
    engine::Ref<engine::Text> best;
    engine::Ref<engine::GameObject> finished;  // the rows of this month's finished Things
    std::vector<engine::Ref<engine::Image>> legend;  // opened, pressed, today samples
    Band grewSample;  // the legend's band, in the colour of the first Thing growing that month
    float grewSampleWidth = 0.0f;
    float cellWidth = 0.0f;
    float bandInset = 0.0f;  // from a cell's side to a band that starts or ends there
    float bandHeight = 0.0f;

    // Today's month.
    void Open();
    void Step(int months);
    void Refresh();
    CalendarMonth shown() const { return shown_; }

    // A page left in front across midnight (or a clock moved) follows the new day: today's ring
    // moves, and a page of today's month turns to the new today's month.
    void Update() override;

private:
    CalendarMonth shown_;
    engine::LocalDate refreshedOn_;  // today as the last refresh saw it
    std::string historyShown_;       // the saved history the last refresh drew
};

// A band of the calendar at (x, y) from the parent's top left: a clear bar with a round cap at
// each end, painted by the page.
CalendarPage::Band BuildBand(const engine::ui::Node& parent, const std::string& name, float x,
                             float y, float width, float height);

// A finger swiped across the month's days turns the page: to the left the next month, to the
// right the one before. A drag that goes more up or down than across scrolls the screen, as
// it would anywhere else on it.
class CalendarSwipe : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    // Across at least this far, in output pixels, and more across than up or down.
    static constexpr float kLeast = 40.0f;

    engine::Ref<CalendarPage> page;
    engine::Ref<engine::ScrollRect> scroll;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    bool scrolling_ = false;
};

}  // namespace quillory
