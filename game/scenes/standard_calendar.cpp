/*
 * Builds the calendar screen as one scrolling column: month header, weekday names, day grid,
 * legend, streak cards and a container for finished Things. This code only lays things out: month,
 * weekday and day texts start empty, and marks start clear or inactive. Pointers to those pieces
 * are stored in the CalendarPage component, through which they can be filled later. The arrows,
 * the keyboard stop and the swipe are all tied to that same page, so it has to be added before
 * them.
 */
#include <string>

#include "engine/platform/input.h"
#include "engine/ui/accessible.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/mainscreen/calendar_screen.h"
#include "game/mainscreen/extra_screens.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_parts.h"

namespace quillory::standard {

using engine::TextAnchor;

namespace {

constexpr float kWidth = 1000.0f;
constexpr float kArrow = 140.0f;
constexpr float kHeaderHeight = 160.0f;
constexpr float kWeekdayHeight = 64.0f;
// About 142.9 units, so a disc of 104 leaves roughly 19.4 free on either side.
constexpr float kCellWidth = kWidth / 7;
// A day: its disc at the top, under it the lanes of the bands of the Things that grew.
constexpr float kDisc = 104.0f;
constexpr float kDiscTop = 4.0f;
constexpr float kBand = 12.0f;
constexpr float kBandGap = 4.0f;
// Comes to 110 units plus 16 for each lane, so two lanes would make 142. The closing 2 is the
// space left under the last band.
constexpr float kCellHeight = kDiscTop + kDisc + kGrowthLanes * (kBandGap + kBand) + 2.0f;
constexpr float kThingMark = 62.0f;
constexpr float kLegendHeight = 72.0f;
constexpr float kStreakHeight = 190.0f;

// A node of a row, placed from the left end of the month's own width, which stays in the middle
// of a wider screen.
ui::Node Place(const ui::Node& row, std::string name, float x, float y, float width,
               float height) {
    ui::Node node = At(row, std::move(name), x, y, width, height);
    // Replaces the anchor with the row's top centre, so x has to lose half the month's width: 0
    // becomes -500 and 500 becomes 0. The y given here counts downwards, hence the minus.
    node.Anchor({0.5f, 1.0f}, {0.5f, 1.0f}).Pos(x - kWidth / 2, -y);
    return node;
}

// A round page-turning button, coloured like the reminder's steps.
engine::Button& Arrow(Parts& parts, const ui::Node& header, const std::string& name, float x,
                      const char* key, std::function<void()> onClick) {
    ui::Node round = Place(header, name, x, (kHeaderHeight - kArrow) / 2, kArrow, kArrow);
    round.Image("sprites/ui/round_button.svg", palette::kLavenderSoft)
        .Button(std::move(onClick))
        .Tag("PersistentButton");
    ui::Node label = round.Child("Label");
    label.Fill(0, 0, 0, 10);
    Localized(label, parts.texts, key, 72, palette::kText).Bold();
    // An arrow reads as what it does.
    ReaderName(round, parts.texts, std::string(key) == "calendarPreviousMonth" ? "readerPreviousMonth"
                                                                              : "readerNextMonth");
    return round.Get<engine::Button>();
}

}  // namespace

void BuildCalendarScreen(Parts& parts, ui::Node& canvas) {
    UIController& mainScreen = parts.mainScreen;
    // The callback captures a reference to the controller itself, not to this function's local
    // name, so it stays valid after the return for as long as the controller lives.
    ui::Node scroll = FullScreen(parts, canvas, "CalendarScreen", "Calendar", "calendarTitle",
                                 [&mainScreen] { mainScreen.CalendarScreenActive(false); });
    // The column sets its children's widths but not their heights, so the fixed sections below
    // each state a height of their own. Their width may exceed kWidth, which is what Place makes
    // up for.
    ui::Node content =
        scroll.Content().Vertical(16, {0, 0, 12, 40}).ControlChildSize(true, false).FitContent();
    auto& page = content.Add<CalendarPage>();
    page.mainScreen = &mainScreen;
    // The callbacks copy this pointer, so they don't depend on the local reference. They do need
    // the component to stay at this address while the buttons and the keyboard stop exist.
    CalendarPage* pages = &page;

    // The month between its two arrows. The month's name is a stop of the keyboard's ring of
    // its own, where Left and Right turn the pages.
    ui::Node header = At(content, "CalendarHeader", 0, 0, kWidth, kHeaderHeight);
    page.previous = &Arrow(parts, header, "CalendarPrevious", 0, "calendarPreviousMonth", [pages] { pages->Step(-1); });
    page.next = &Arrow(parts, header, "CalendarNext", kWidth - kArrow, "calendarNextMonth", [pages] { pages->Step(1); });
    // Runs from 160 to 840, which leaves 20 units between the name and the arrow on either side.
    ui::Node title =
        Place(header, "CalendarMonth", kArrow + 20, 0, kWidth - 2 * kArrow - 40, kHeaderHeight);
    Themed(title.Text("", 52, palette::kText).Bold(), ThemeRole::Role::Text);
    page.title = &title.Get<engine::Text>();
    auto& stop = title.Add<engine::KeyboardStop>();
    stop.startsHere = true;
    stop.onKey = [pages](engine::Key key) {
        // Any other key returns false, so it is reported as not used here. The two that turn a
        // page return true.
        if (key != engine::Key::Left && key != engine::Key::Right) return false;
        pages->Step(key == engine::Key::Left ? -1 : 1);
        return true;
    };

    ui::Node weekdays = At(content, "CalendarWeekdays", 0, 0, kWidth, kWeekdayHeight);
    for (int i = 0; i < 7; ++i) {
        // Uses the same column width as the day cells, so each name stands above its column. The
        // list is filled from left to right, which makes the index the column.
        ui::Node name = Place(weekdays, "Weekday" + std::to_string(i), i * kCellWidth, 0, kCellWidth,
                           kWeekdayHeight);
        Themed(name.Text("", 32, palette::kSoftText).Bold().RaycastTarget(false),
               ThemeRole::Role::Caption);
        page.weekdays.emplace_back(&name.Get<engine::Text>());
    }

    // Six rows, because a month can touch six weeks: 31 days starting in the last column need 6 +
    // 31 = 37 places, more than the 35 of five rows.
    ui::Node grid = At(content, "CalendarDays", 0, 0, kWidth, 6 * kCellHeight);
    page.grid = &grid.object();
    // Clear, but it takes the finger: a swipe across the days turns the page.
    grid.Image(palette::kClearWhite);
    auto& swipe = grid.Add<CalendarSwipe>();
    swipe.page = &page;
    swipe.scroll = &scroll.Get<engine::ScrollRect>();
    page.weekHeight = kCellHeight;
    page.cellWidth = kCellWidth;
    page.bandInset = (kCellWidth - kDisc) / 2;
    page.bandHeight = kBand;
    for (int i = 0; i < CalendarPage::kCells; ++i) {
        // Cells run row by row. Day9 falls in column 9 % 7 = 2 and row 9 / 7 = 1, where the
        // integer division drops the remainder.
        const float x = static_cast<float>(i % 7) * kCellWidth;
        const float y = static_cast<float>(i / 7) * kCellHeight;
        const std::string name = "Day" + std::to_string(i);
        ui::Node cell = Place(grid, name, x, y, kCellWidth, kCellHeight);
        CalendarPage::Cell cellParts{};
        cellParts.object = &cell.object();
        const float left = (kCellWidth - kDisc) / 2, top = kDiscTop;
        ui::Node disc = At(cell, name + "Disc", left, top, kDisc, kDisc);
        // The disc, ring, number and Thing mark all let the finger through, so it reaches the
        // grid's clear image, which sits on the same object as the swipe.
        disc.Image("sprites/ui/day_disc.svg", palette::kClearWhite).RaycastTarget(false);
        cellParts.disc = &disc.Get<engine::Image>();
        // Reaches 4 units past the disc on every side. As the disc starts 4 units down, the ring's
        // top lies exactly on the cell's edge, so a thicker margin needs a larger kDiscTop.
        ui::Node ring = At(cell, name + "Today", left - 4, top - 4, kDisc + 8, kDisc + 8);
        ring.Image("sprites/ui/day_ring.svg", palette::kClearWhite).RaycastTarget(false);
        cellParts.ring = &ring.Get<engine::Image>();
        ui::Node number = At(cell, name + "Number", 0, top, kCellWidth, kDisc);
        Themed(number.Text("", 38, palette::kText).RaycastTarget(false), ThemeRole::Role::Text);
        cellParts.number = &number.Get<engine::Text>();
        // Sits in the cell's top right corner, from about 80.9 to 142.9, and so overlaps the disc,
        // which ends near 123.4.
        ui::Node thing = At(cell, name + "Thing", kCellWidth - kThingMark, 0, kThingMark,
                            kThingMark);
        thing.Image("sprites/ui/day_disc.svg").PreserveAspect().RaycastTarget(false);
        thing.Active(false);
        cellParts.thing = &thing.Get<engine::Image>();
        for (int lane = 0; lane < kGrowthLanes; ++lane) {
            // Measured from the cell's top, unlike the outer y of the same name, which places the
            // cell in the grid. Lane 0 starts at 4 + 104 + 4 = 112 and lane 1 at 128.
            const float y = top + kDisc + kBandGap + static_cast<float>(lane) * (kBand + kBandGap);
            CalendarPage::Band& band = cellParts.bands[static_cast<std::size_t>(lane)];
            // Spans the whole cell, so bands in the same lane of neighbouring days can meet
            // without a gap.
            band = BuildBand(cell, name + "Grew" + std::to_string(lane), 0, y, kCellWidth, kBand);
            band.bar->gameObject().SetActive(false);
        }
        // The copy holds pointers to the parts just built, and its position in the list equals the
        // number in the cell's name.
        page.cells.push_back(cellParts);
    }

    // What the marks mean, two by two.
    ui::Node legend = At(content, "CalendarLegend", 0, 0, kWidth, 2 * kLegendHeight);
    // The order matters: the loop draws the first two as discs, the third as a ring and the last
    // as a band. Only the first three go into page.legend.
    const char* const kLegend[] = {"calendarOpened", "calendarPressed", "calendarToday",
                                   "calendarGrew"};
    const float half = kWidth / 2;
    constexpr float kSample = 56.0f;
    for (int i = 0; i < 4; ++i) {
        // Fills two columns row by row: entry 3 lands at x 504, y 72.
        const float x = static_cast<float>(i % 2) * half + 4;
        const float y = static_cast<float>(i / 2) * kLegendHeight;
        const std::string name = std::string("Sample") + kLegend[i];
        if (i < 3) {
            const bool ringed = i == 2;
            ui::Node sample = Place(legend, name, x, y + (kLegendHeight - kSample) / 2, kSample,
                                    kSample);
            sample.Image(ringed ? "sprites/ui/day_ring.svg" : "sprites/ui/day_disc.svg",
                         palette::kClearWhite)
                .RaycastTarget(false);
            page.legend.emplace_back(&sample.Get<engine::Image>());
        } else {
            // A short band under the sample's place, as under a day.
            ui::Node holder = Place(legend, name, x, y, kSample, kLegendHeight);
            page.grewSample = BuildBand(holder, name + "Band", 0, (kLegendHeight - kBand) / 2,
                                        kSample, kBand);
            page.grewSampleWidth = kSample;
        }
        // In the left column the label runs from 76 to 492, which keeps it 12 units clear of the
        // sample that starts at 504.
        ui::Node label = Place(legend, std::string("Label") + kLegend[i], x + kSample + 16, y,
                               half - kSample - 28, kLegendHeight);
        Themed(Localized(label, parts.texts, kLegend[i], 32, palette::kText, TextAnchor::MiddleLeft),
               ThemeRole::Role::Text);
    }

    // The streak and its record, side by side, each half the width like the cards below.
    ui::Node streaks = At(content, "CalendarStreaks", 0, 0, kWidth, kStreakHeight);
    const float cardHalf = (kWidth - 24) / 2;
    for (int i = 0; i < 2; ++i) {
        const bool record = i == 1;
        ui::Node card(streaks, record ? "BestStreak" : "CurrentStreak");
        // Each card stretches over half of the row less 12 units, and the right one is shifted by
        // 12, so the gap is 24. At a width of 1000 they cover 0 to 488 and 512 to 1000. On a wider
        // row the cards grow, while the texts inside keep the width worked out from cardHalf.
        card.Anchor({record ? 0.5f : 0.0f, 1.0f}, {record ? 1.0f : 0.5f, 1.0f})
            .Pivot(0.0f, 1.0f)
            .Size(-12, kStreakHeight)
            .Pos(record ? 12.0f : 0.0f, 0);
        Themed(card.Image("sprites/ui/achievement_card.svg", palette::kWhite),
               ThemeRole::Role::Card);
        card.Add<engine::Accessible>().SetRole(engine::ReaderRole::Text);
        const std::string id = record ? "BestStreak" : "CurrentStreak";
        ui::Node value = At(card, id + "Value", 30, 22, cardHalf - 60, 80);
        Themed(value.Text("", 52, palette::kText, TextAnchor::MiddleLeft).Bold(),
               ThemeRole::Role::Text);
        (record ? page.best : page.streak) = &value.Get<engine::Text>();
        ui::Node name = At(card, id + "Name", 30, 104, cardHalf - 60, 60);
        Themed(Localized(name, parts.texts, record ? "calendarBest" : "calendarStreak", 32,
                         palette::kSoftText, TextAnchor::MiddleLeft),
               ThemeRole::Role::Caption);
    }

    // Starts with no children. It fits its height to its content, so what is added later lengthens
    // the scrolling page.
    ui::Node finished(content, "CalendarFinished");
    finished.Vertical(16).ControlChildSize(true, false).FitContent();
    page.finished = &finished.object();
}

}  // namespace quillory::standard
