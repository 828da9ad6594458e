#include "game/mainscreen/calendar_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/calendar/clock.h"
#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/store/store.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/core/saved_keys.h"
#include "game/core/thing_kinds.h"
#include "game/mainscreen/extra_screens.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

namespace ui = engine::ui;
using engine::Color;

namespace {

// The day marks in each theme: the soft disc of a day the game was opened, the full one of a
// day it was evolved, the ring round today.
constexpr Color kOpenedBright = palette::kSkySoft;
constexpr Color kOpenedDark{1.0f, 1.0f, 1.0f, 0.16f};
constexpr Color kPressedBright = palette::kMint;
constexpr Color kPressedDark = palette::kMintDeep;
constexpr Color kTodayBright = palette::kCoralButton;
constexpr Color kTodayDark = palette::kCoral;
constexpr Color kNone{1.0f, 1.0f, 1.0f, 0.0f};

constexpr float kRowWidth = 1000.0f;
constexpr float kRowHeight = 190.0f;
constexpr float kPicture = 110.0f;

CalendarMonth MonthOf(const engine::LocalDate& date) { return {date.year, date.month}; }

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

std::vector<std::string> CalendarTextKeys() {
    std::vector<std::string> keys = {"calendarFirstWeekday", "calendarDate", "calendarDays",
                                     "calendarDaysOne"};
    for (int day = 0; day < 7; ++day) keys.push_back("calendarWeekday" + std::to_string(day));
    for (int month = 1; month <= 12; ++month) {
        keys.push_back("calendarMonth" + std::to_string(month));
        keys.push_back("calendarOfMonth" + std::to_string(month));
    }
    return keys;
}

CalendarMonth StepMonth(const CalendarMonth& from, int months) {
    const std::int64_t index = std::int64_t{from.year} * 12 + (from.month - 1) + months;
    const std::int64_t least = std::int64_t{engine::kMinYear} * 12;
    const std::int64_t most = std::int64_t{engine::kMaxYear} * 12 + 11;
    const std::int64_t held = std::clamp(index, least, most);
    return {static_cast<int>(held / 12), static_cast<int>(held % 12) + 1};
}

int Weekday(const engine::LocalDate& date) {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = engine::DaysSinceEpoch(date) + 4;
    return static_cast<int>(((days % 7) + 7) % 7);
}

int LeadingBlanks(const CalendarMonth& month, int firstWeekday) {
    return (Weekday({month.year, month.month, 1}) - firstWeekday + 7) % 7;
}

CalendarSpan PagesFor(const DayHistory& history, const std::vector<ShelfEntry>& shelf,
                      const engine::LocalDate& today) {
    CalendarSpan span{MonthOf(today), MonthOf(today)};
    const auto widen = [&span](const engine::LocalDate& date) {
        span.first = std::min(span.first, MonthOf(date));
        span.last = std::max(span.last, MonthOf(date));
    };
    if (!history.empty()) {
        widen(history.first);
        widen(history.last());
    }
    for (const ShelfEntry& entry : shelf)
        if (const auto date = engine::ParseDate(entry.date)) widen(*date);
    return span;
}

void CalendarPage::Open() {
    shown_ = MonthOf(app().clock().Today());
    Refresh();
}

void CalendarPage::Step(int months) {
    shown_ = StepMonth(shown_, months);
    Refresh();
}

void CalendarPage::Refresh() {
    auto& a = app();
    const Language language = mainScreen.TryGet() ? mainScreen->sysLanguage : Language::English;
    const auto say = [&](const std::string& key) { return SayIn(a, language, key); };
    const bool dark = a.store().GetInt(keys::kDarkmode) == 1;
    const engine::LocalDate today = a.clock().Today();
    const DayHistory history = ReadDayHistory(a.store());
    const std::vector<ShelfEntry> shelf = ReadShelf(a);

    const CalendarSpan span = PagesFor(history, shelf, today);
    shown_ = std::clamp(shown_, span.first, span.last);
    if (auto* button = previous.TryGet()) button->SetInteractable(span.first < shown_);
    if (auto* button = next.TryGet()) button->SetInteractable(shown_ < span.last);
    if (auto* label = title.TryGet())
        label->text =
            say("calendarMonth" + std::to_string(shown_.month)) + " " + std::to_string(shown_.year);

    const int firstWeekday = std::clamp(std::atoi(say("calendarFirstWeekday").c_str()), 0, 6);
    for (std::size_t i = 0; i < weekdays.size(); ++i)
        if (auto* label = weekdays[i].TryGet())
            label->text = say("calendarWeekday" + std::to_string((firstWeekday + i) % 7));

    const int blanks = LeadingBlanks(shown_, firstWeekday);
    const int length = engine::DaysInMonth(shown_.year, shown_.month);
    if (auto* object = grid.TryGet())
        if (auto* rect = object->GetComponent<engine::RectTransform>())
            rect->sizeDelta.y = static_cast<float>((blanks + length + 6) / 7) * weekHeight;
    auto& assets = a.Service<engine::Assets>();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Cell& cell = cells[i];
        const int day = static_cast<int>(i) - blanks + 1;
        const bool inMonth = day >= 1 && day <= length;
        if (auto* object = cell.object.TryGet()) object->SetActive(inMonth);
        if (!inMonth) continue;
        const engine::LocalDate date{shown_.year, shown_.month, day};
        const std::uint8_t marks = history.MarksOn(date);
        if (auto* number = cell.number.TryGet()) number->text = std::to_string(day);
        if (auto* disc = cell.disc.TryGet())
            disc->color = (marks & kDayPressed)  ? (dark ? kPressedDark : kPressedBright)
                          : (marks & kDayOpened) ? (dark ? kOpenedDark : kOpenedBright)
                                                 : kNone;
        if (auto* ring = cell.ring.TryGet())
            ring->color = date == today ? (dark ? kTodayDark : kTodayBright) : kNone;
        // The last Thing finished that day, if any.
        const ShelfEntry* finishedThere = nullptr;
        const std::string text = engine::FormatDate(date);
        for (const ShelfEntry& entry : shelf)
            if (entry.date == text && FindThingKind(entry.kind)) finishedThere = &entry;
        if (auto* picture = cell.thing.TryGet()) {
            picture->gameObject().SetActive(finishedThere != nullptr);
            if (finishedThere) {
                const ThingKind* kind = FindThingKind(finishedThere->kind);
                picture->SetSprite(assets.LoadSprite(
                    kind->SpritePath(kind->stages, finishedThere->dark && kind->darkSet != nullptr)));
            }
        }
    }
    if (legend.size() == 3) {
        legend[0]->color = dark ? kOpenedDark : kOpenedBright;
        legend[1]->color = dark ? kPressedDark : kPressedBright;
        legend[2]->color = dark ? kTodayDark : kTodayBright;
    }

    const auto days = [&](std::int32_t count) {
        return count == 1 ? say("calendarDaysOne")
                          : Replace(say("calendarDays"), "{days}", std::to_string(count));
    };
    const std::int32_t inRow = std::max(a.store().GetInt(keys::kDaysInRow), 1);
    const std::int32_t record = std::max(a.store().GetInt(keys::kDaysInRowHighScore), inRow);
    if (auto* label = streak.TryGet()) label->text = days(inRow);
    if (auto* label = best.TryGet()) label->text = days(record);

    // This month's finished Things, in the order they were finished.
    if (auto* list = finished.TryGet()) {
        const auto children = list->children();
        for (const auto& shared : children) {
            shared->SetActive(false);
            a.Destroy(shared.get());
        }
        int index = 0;
        for (const ShelfEntry& entry : shelf) {
            const auto date = engine::ParseDate(entry.date);
            const ThingKind* kind = FindThingKind(entry.kind);
            if (!date || !kind || MonthOf(*date) != shown_) continue;
            ui::Node row(*list, "CalendarThing" + std::to_string(index++));
            row.Size(kRowWidth, kRowHeight)
                .Image("sprites/ui/achievement_card.svg", palette::kWhite)
                .Tag("ShelfCard")
                .RaycastTarget(false);
            ui::Node(row.object(), "Picture")
                .Anchor(ui::anchor::TopLeft)
                .Pivot(0.0f, 1.0f)
                .Size(kPicture, kPicture)
                .Pos(30, -(kRowHeight - kPicture) / 2)
                .Image(kind->SpritePath(kind->stages, entry.dark && kind->darkSet != nullptr))
                .PreserveAspect()
                .RaycastTarget(false);
            const std::string when = say("calendarDate");
            const std::string dateText =
                Replace(Replace(Replace(when, "{day}", std::to_string(date->day)), "{month}",
                                say("calendarOfMonth" + std::to_string(date->month))),
                        "{year}", std::to_string(date->year));
            const auto line = [&](const char* name, float y, float height) {
                ui::Node node(row.object(), name);
                node.Anchor(ui::anchor::TopLeft)
                    .Pivot(0.0f, 1.0f)
                    .Size(kRowWidth - 200, height)
                    .Pos(170, -y);
                return node;
            };
            line("Kind", 18, 60)
                .Text(say(std::string(kind->name)), 40, palette::kText,
                      engine::TextAnchor::MiddleLeft)
                .Bold();
            const std::string waited = entry.days == 1
                                           ? say("shelfWaitedOne")
                                           : Replace(say("shelfWaited"), "{days}",
                                                     std::to_string(entry.days));
            line("Finished", 78, 46)
                .Text(Replace(say("shelfFinished"), "{date}", dateText), 32, palette::kSoftText,
                      engine::TextAnchor::MiddleLeft)
                .Tag("SoftText");
            line("Waited", 128, 46)
                .Text(waited, 32, palette::kSoftText, engine::TextAnchor::MiddleLeft)
                .Tag("SoftText");
        }
        list->SetActive(index > 0);
    }
    if (auto* theme = gameObject().GetComponentInParent<ScreenTheme>()) theme->MarkChanged();
}

void CalendarSwipe::OnBeginDrag(const engine::PointerEvent& event) {
    const engine::Vec2 moved = event.position - event.pressPosition;
    scrolling_ = std::abs(moved.y) >= std::abs(moved.x);
    if (auto* view = scroll.TryGet(); view && scrolling_) view->OnBeginDrag(event);
}

void CalendarSwipe::OnDrag(const engine::PointerEvent& event) {
    if (auto* view = scroll.TryGet(); view && scrolling_) view->OnDrag(event);
}

void CalendarSwipe::OnEndDrag(const engine::PointerEvent& event) {
    if (scrolling_) {
        if (auto* view = scroll.TryGet()) view->OnEndDrag(event);
        scrolling_ = false;
        return;
    }
    const engine::Vec2 moved = event.position - event.pressPosition;
    if (std::abs(moved.x) < kLeast || std::abs(moved.x) <= std::abs(moved.y)) return;
    if (auto* pages = page.TryGet()) pages->Step(moved.x < 0 ? 1 : -1);
}

}  // namespace quillory
