#include "game/mainscreen/calendar_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/calendar/clock.h"
#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/store/store.h"
#include "engine/ui/accessible.h"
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
#include "game/mainscreen/theme.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

namespace ui = engine::ui;
using engine::Color;

namespace {

// The day marks in each theme: the soft disc of a day the game was opened, the full one of a
// day it was evolved, the ring round today.
constexpr Color kOpenedBright = palette::kSkySoft;
constexpr Color kOpenedDark = palette::dark::kDayOpened;
constexpr Color kPressedBright = palette::kMint;
constexpr Color kPressedDark = palette::kMintDeep;
constexpr Color kTodayBright = palette::kCoralButton;
constexpr Color kTodayDark = palette::kCoral;
constexpr Color kNone = palette::kClearWhite;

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
    std::vector<std::string> keys = {"calendarFirstWeekday", "calendarDays", "calendarDaysOne",
                                     "readerCalendarMonth"};
    for (int day = 0; day < 7; ++day) keys.push_back("calendarWeekday" + std::to_string(day));
    for (int month = 1; month <= 12; ++month) {
        keys.push_back("calendarMonth" + std::to_string(month));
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

CalendarPage::Band BuildBand(const ui::Node& parent, const std::string& name, float x, float y,
                             float width, float height) {
    ui::Node bar(parent.object(), name);
    bar.Anchor(ui::anchor::TopLeft)
        .Pivot(0.0f, 1.0f)
        .Size(width - height, height)
        .Pos(x + height / 2, -y)
        .Image(palette::kClearWhite)
        .RaycastTarget(false);
    CalendarPage::Band band;
    band.bar = &bar.Get<engine::Image>();
    for (const bool start : {true, false}) {
        ui::Node cap(bar.object(), name + (start ? "Start" : "End"));
        cap.Anchor(start ? ui::anchor::Left : ui::anchor::Right)
            .Pivot(0.5f, 0.5f)
            .Size(height, height)
            .Pos(0, 0)
            .Image("sprites/ui/day_disc.svg", palette::kClearWhite)
            .RaycastTarget(false);
        (start ? band.startCap : band.endCap) = &cap.Get<engine::Image>();
    }
    return band;
}

std::vector<Growing> ThingsGrown(const DayHistory& history, const std::vector<ShelfEntry>& shelf,
                                 const std::optional<RunInProgress>& run,
                                 const engine::LocalDate& today) {
    std::vector<Growing> things;
    const auto add = [&](const std::string& kind, std::vector<engine::LocalDate> days) {
        if (!days.empty()) things.push_back({kind, std::move(days)});
    };
    for (const ShelfEntry& entry : shelf)
        if (!entry.started.empty()) add(entry.kind, GrowingDays(history, entry.started, entry.date));
    if (run)
        add(run->kind,
            GrowingDays(history, engine::FormatDate(run->started), engine::FormatDate(today)));
    return things;
}

std::vector<DayGrowth> MonthGrowth(const std::vector<Growing>& things, const CalendarMonth& month) {
    const int length = engine::DaysInMonth(month.year, month.month);
    std::vector<DayGrowth> days(static_cast<std::size_t>(length));
    const std::int64_t first = engine::DaysSinceEpoch({month.year, month.month, 1});
    const std::int64_t last = first + length - 1;

    // Each Thing's days as day numbers, and its first and last in the month.
    struct InMonth {
        int thing;
        std::int64_t from, to;
    };
    std::vector<InMonth> here;
    for (std::size_t i = 0; i < things.size(); ++i) {
        std::int64_t from = last + 1, to = first - 1;
        for (const engine::LocalDate& date : things[i].days) {
            const std::int64_t day = engine::DaysSinceEpoch(date);
            if (day < first || day > last) continue;
            from = std::min(from, day);
            to = std::max(to, day);
        }
        if (from <= to) here.push_back({static_cast<int>(i), from, to});
    }
    std::stable_sort(here.begin(), here.end(),
                     [](const InMonth& a, const InMonth& b) { return a.from < b.from; });

    std::array<std::int64_t, kGrowthLanes> laneEnds;
    laneEnds.fill(first - 1);
    for (const InMonth& span : here) {
        int lane = kGrowthLanes - 1;
        for (int l = 0; l < kGrowthLanes; ++l)
            if (laneEnds[static_cast<std::size_t>(l)] < span.from) {
                lane = l;
                break;
            }
        laneEnds[static_cast<std::size_t>(lane)] =
            std::max(laneEnds[static_cast<std::size_t>(lane)], span.to);
        const auto& grown = things[static_cast<std::size_t>(span.thing)].days;
        const auto grew = [&grown](std::int64_t day) {
            return std::binary_search(grown.begin(), grown.end(),
                                      engine::DateFromDaysSinceEpoch(day));
        };
        for (const engine::LocalDate& date : grown) {
            const std::int64_t day = engine::DaysSinceEpoch(date);
            if (day < first || day > last) continue;
            days[static_cast<std::size_t>(day - first)][static_cast<std::size_t>(lane)] =
                GrowthMark{span.thing, grew(day - 1), grew(day + 1)};
        }
    }
    return days;
}

engine::Color GrowthColor(std::string_view kind, bool dark) {
    // In kThingKinds' order: heart coral, butterfly lavender, flower mint, kimon sky, egg
    // butter, cake pink.
    constexpr std::array<Color, 6> kBright{{
        palette::kCoralButton,
        palette::kLavenderDeep,
        palette::kMintDeep,
        palette::kSkyDeep,
        palette::kButterDeep,
        palette::kCakeDeep,
    }};
    constexpr std::array<Color, 6> kDark{{
        palette::kCoral,
        palette::kLavender,
        palette::kMint,
        palette::kSky,
        palette::kButter,
        palette::kCakeLight,
    }};
    std::size_t index = 0;
    for (std::size_t i = 0; i < kThingKinds.size(); ++i)
        if (kThingKinds[i].name == kind) index = i;
    return dark ? kDark[index] : kBright[index];
}

void CalendarPage::Open() {
    shown_ = MonthOf(app().clock().Today());
    Refresh();
}

void CalendarPage::Update() {
    // A new local date always writes the save (the day's check, the day opened), and so does
    // a press: between changes to the save nothing here can differ.
    SleepUntil(app().saveChanged());
    const engine::LocalDate today = app().clock().Today();
    const std::string& history = app().store().GetString(keys::kDaysSeen);
    if (today == refreshedOn_ && history == historyShown_) return;
    if (today != refreshedOn_ && shown_ == MonthOf(refreshedOn_)) shown_ = MonthOf(today);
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
    refreshedOn_ = today;
    historyShown_ = a.store().GetString(keys::kDaysSeen);

    const CalendarSpan span = PagesFor(history, shelf, today);
    shown_ = std::clamp(shown_, span.first, span.last);
    if (auto* button = previous.TryGet()) button->SetInteractable(span.first < shown_);
    if (auto* button = next.TryGet()) button->SetInteractable(shown_ < span.last);
    if (auto* label = title.TryGet()) {
        label->text =
            say("calendarMonth" + std::to_string(shown_.month)) + " " + std::to_string(shown_.year);
        // What the grid shows, in words for a screen reader: the month's days opened and
        // evolved.
        int opened = 0, evolved = 0;
        for (int day = 1; day <= engine::DaysInMonth(shown_.year, shown_.month); ++day) {
            const engine::LocalDate date{shown_.year, shown_.month, day};
            opened += history.Opened(date) || history.Pressed(date) ? 1 : 0;
            evolved += history.Pressed(date) ? 1 : 0;
        }
        auto* reader = label->gameObject().GetComponent<engine::Accessible>();
        if (!reader) reader = &label->gameObject().AddComponent<engine::Accessible>();
        reader->SetValue(Replace(Replace(say("readerCalendarMonth"), "{opened}",
                                         std::to_string(opened)),
                                 "{evolved}", std::to_string(evolved)));
    }

    const int firstWeekday = std::clamp(std::atoi(say("calendarFirstWeekday").c_str()), 0, 6);
    for (std::size_t i = 0; i < weekdays.size(); ++i)
        if (auto* label = weekdays[i].TryGet())
            label->text = say("calendarWeekday" + std::to_string((firstWeekday + i) % 7));

    const int blanks = LeadingBlanks(shown_, firstWeekday);
    const int length = engine::DaysInMonth(shown_.year, shown_.month);
    if (auto* object = grid.TryGet())
        if (auto* rect = object->GetComponent<engine::RectTransform>())
            rect->sizeDelta.y = static_cast<float>((blanks + length + 6) / 7) * weekHeight;
    // The run in progress grows too, from the day its wait was entered.
    std::optional<RunInProgress> running;
    if (const auto started = RunStarted(SavedRun::Read(a.store()),
                                        a.store().GetString(keys::kFinishDate))) {
        const std::string& saved = a.store().GetString(keys::kCurrentThing);
        const std::string kind = saved.empty() ? std::string(DefaultThingKind().name) : saved;
        if (FindThingKind(kind)) running = RunInProgress{kind, *started};
    }
    const std::vector<Growing> grown = ThingsGrown(history, shelf, running, today);
    const std::vector<DayGrowth> growth = MonthGrowth(grown, shown_);
    const auto colorOf = [&](int thing) {
        return GrowthColor(thing >= 0 ? std::string_view(grown[static_cast<std::size_t>(thing)].kind)
                                      : DefaultThingKind().name,
                           dark);
    };
    const auto paintBand = [&](const Band& band, const GrowthMark& mark, float width,
                               float inset, bool shown) {
        auto* bar = band.bar.TryGet();
        if (!bar) return;
        bar->gameObject().SetActive(shown);
        if (!shown) return;
        const Color color = colorOf(mark.thing);
        // A band that runs on meets the next day's at the cell's side; one that starts or ends
        // here stops under the disc with a round cap.
        const float half = bandHeight / 2;
        const float left = mark.joinsBefore ? 0.0f : inset + half;
        const float right = mark.joinsAfter ? width : width - inset - half;
        if (auto* rect = bar->gameObject().GetComponent<engine::RectTransform>()) {
            rect->sizeDelta.x = right - left;
            rect->SetAnchoredPosition({left, rect->anchoredPosition().y});
        }
        bar->color = color;
        for (const auto& [cap, capShown] :
             {std::pair{band.startCap, !mark.joinsBefore}, std::pair{band.endCap, !mark.joinsAfter}})
            if (auto* image = cap.TryGet()) {
                image->gameObject().SetActive(capShown);
                image->color = color;
            }
    };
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
        if (auto* ring = cell.ring.TryGet()) {
            ring->gameObject().SetActive(date == today);
            ring->color = dark ? kTodayDark : kTodayBright;
        }
        for (std::size_t lane = 0; lane < cell.bands.size(); ++lane) {
            const GrowthMark& mark = growth[static_cast<std::size_t>(day - 1)][lane];
            paintBand(cell.bands[lane], mark, cellWidth, bandInset, mark.thing >= 0);
        }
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
    // The band of the legend in the colour of the first Thing that grew this month (the
    // heart's when none did).
    {
        GrowthMark sample;
        for (const DayGrowth& lanes : growth)
            for (const GrowthMark& mark : lanes)
                if (mark.thing >= 0 && (sample.thing < 0 || mark.thing < sample.thing))
                    sample.thing = mark.thing;
        paintBand(grewSample, sample, grewSampleWidth, 0.0f, true);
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
            const std::string rowName = "CalendarThing" + std::to_string(index++);
            ui::Node row(*list, rowName);
            row.Add<engine::Accessible>().SetRole(engine::ReaderRole::Text);
            row.Size(kRowWidth, kRowHeight)
                .Image("sprites/ui/achievement_card.svg", palette::kWhite)
                .RaycastTarget(false);
            Themed(row, ThemeRole::Role::Card);
            ui::Node(row.object(), "Picture")
                .Anchor(ui::anchor::TopLeft)
                .Pivot(0.0f, 1.0f)
                .Size(kPicture, kPicture)
                .Pos(30, -(kRowHeight - kPicture) / 2)
                .Image(kind->SpritePath(kind->stages, entry.dark && kind->darkSet != nullptr))
                .PreserveAspect()
                .RaycastTarget(false);
            // The colour its growing days are marked in, under its picture.
            if (!entry.started.empty()) {
                const Band band = BuildBand(row, rowName + "Grew", 30, kRowHeight - 34, kPicture, 12);
                const Color color = GrowthColor(entry.kind, dark);
                band.bar->color = color;
                band.startCap->color = color;
                band.endCap->color = color;
            }
            const std::string dateText = LongDate(a, language, entry.date);
            const auto line = [&](const char* name, float y, float height) {
                ui::Node node(row.object(), name);
                node.Anchor(ui::anchor::TopLeft)
                    .Pivot(0.0f, 1.0f)
                    .Size(kRowWidth - 200, height)
                    .Pos(170, -y);
                return node;
            };
            Themed(line("Kind", 18, 60)
                       .Text(say(std::string(kind->name)), 40, palette::kText,
                             engine::TextAnchor::MiddleLeft)
                       .Bold(),
                   ThemeRole::Role::Text);
            const std::string waited = entry.days == 1
                                           ? say("shelfWaitedOne")
                                           : Replace(say("shelfWaited"), "{days}",
                                                     std::to_string(entry.days));
            Themed(line("Finished", 78, 46)
                       .Text(Replace(say("shelfFinished"), "{date}", dateText), 32,
                             palette::kSoftText, engine::TextAnchor::MiddleLeft),
                   ThemeRole::Role::Caption);
            Themed(line("Waited", 128, 46)
                       .Text(waited, 32, palette::kSoftText, engine::TextAnchor::MiddleLeft),
                   ThemeRole::Role::Caption);
        }
        list->SetActive(index > 0);
    }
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
