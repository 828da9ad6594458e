#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/calendar/date.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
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

// The calendar of the days the player came back: one month a page, the days opened and the
// days an evolve press was made, today, the streak and its record, and the Things finished
// that month on the days they were finished. Wired in the scene; refreshed whenever it opens
// or turns a page.
class CalendarPage : public engine::Component {
public:
    static constexpr int kCells = 42;  // six weeks

    struct Cell {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Image> disc;   // opened: soft; pressed: full
        engine::Ref<engine::Image> ring;   // today
        engine::Ref<engine::Text> number;
        engine::Ref<engine::Image> thing;  // a Thing finished that day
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

    // Today's month.
    void Open();
    void Step(int months);
    void Refresh();
    CalendarMonth shown() const { return shown_; }

private:
    CalendarMonth shown_;
};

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
