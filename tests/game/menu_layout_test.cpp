#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/text_layout.h"
#include "engine/testing/headless_session.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/mainscreen/ui_controller.h"
#include "game/testing/headless_start.h"
#include "tests/game/game_fixture.h"

// Where the menu's labels and the pills' labels sit, measured on the laid-out text at each
// screen size: a pill's label keeps clear of its rounded ends, and the menu button never
// covers a label of the sheet while it slides in or out.

namespace {

using engine::Rect;

using Setting = ScreenSetting;

// Canvas rectangles (y up) of everything drawn now, by object.
std::map<const engine::GameObject*, Rect> Placements(engine::App& app) {
    std::map<const engine::GameObject*, Rect> out;
    for (engine::Canvas* canvas : app.Service<engine::EventSystem>().canvases())
        for (const engine::UiElement& element : canvas->Collect().elements)
            out[element.object] = element.placement.Bounds();
    return out;
}

// How far a point in one of a pill's rounded ends lies inside its arc, negative outside; a
// point between the ends is taken as clear (the label's own height keeps it off the top and
// bottom edges).
float InsideRoundedEnd(const Rect& pill, float x, float y) {
    const float r = std::min(pill.w, pill.h) * 0.5f;
    const float cy = pill.y + pill.h * 0.5f;
    if (x < pill.x + r) return r - std::hypot(x - (pill.x + r), y - cy);
    if (x > pill.x + pill.w - r) return r - std::hypot(x - (pill.x + pill.w - r), y - cy);
    return 1e9f;
}

class MenuLayout : public ScreenFixture {
protected:
    float Scale() { return uic().canv->scaleFactor(); }

    // Every line of every label on a pill button, where its letters stand: from the height of
    // the capitals down to a little below the baseline, over the width of the line as laid
    // out at this screen's scale. Where a line reaches into a rounded end, its corners keep
    // kClear canvas units inside the arc: about what the names keep from the straight edges.
    int CheckPills(const std::string& state) {
        SCOPED_TRACE(ScreenName(GetParam()) + " " + state);
        constexpr float kClear = 26.0f;
        const auto placed = Placements(app());
        const float scale = Scale();
        int lines = 0;
        for (auto* text : app().FindObjectsOfType<engine::Text>()) {
            const engine::GameObject& label = text->gameObject();
            if (text->text.empty() || text->color.a <= 0.0f) continue;
            const auto* button = label.GetComponentInParent<engine::Button>();
            if (!button) continue;
            const auto* image = button->gameObject().GetComponent<engine::Image>();
            if (!image || !image->sprite || image->sprite->path != "sprites/ui/pill_button.svg")
                continue;
            const auto pill = placed.find(&button->gameObject());
            const auto at = placed.find(&label);
            if (pill == placed.end() || at == placed.end()) continue;
            // A closed sheet lays out only when it moves into view: pills out of view now are
            // checked in the state that opens them.
            const engine::Vec2 view = uic().canv->size();
            const Rect& p = pill->second;
            if (p.x >= view.x || p.x + p.w <= 0.0f || p.y >= view.y || p.y + p.h <= 0.0f) continue;
            const Rect& r = at->second;
            const auto block = text->Layout(scale, r.w);
            const float w = block->size.x / scale, h = block->size.y / scale;
            const float left = r.x + (r.w - w) * engine::HorizontalFactor(text->alignment);
            const float top = r.y + r.h - (r.h - h) * engine::VerticalFactor(text->alignment);
            for (const auto& line : block->lines) {
                const float x0 = left + line.left / scale, x1 = x0 + line.width / scale;
                const float baseline = top - line.baseline / scale;
                const float y0 = baseline - 0.12f * text->fontSize,
                            y1 = baseline + 0.73f * text->fontSize;
                float least = 1e9f;
                for (float x : {x0, x1})
                    for (float y : {y0, y1})
                        least = std::min(least, InsideRoundedEnd(pill->second, x, y));
                EXPECT_GE(least, kClear)
                    << button->gameObject().name() << "/" << label.name() << " \"" << text->text
                    << "\" comes within " << least << " units of its pill's rounded end";
                ++lines;
            }
        }
        return lines;
    }
};

TEST_P(MenuLayout, PillLabelsKeepClearOfTheRoundedEnds) {
    // The store is the app's, and a restart makes a new app.
    auto store = [this]() -> engine::Store& { return app().store(); };
    store().SetInt("rateMessageDismissed", 1);
    store().SetInt("appOpenedBefore", 1);
    SaveRun(9, 2, 1, 2.0f);
    for (int i = 0; i < 50; ++i) store().SetInt("Achievement" + std::to_string(i), 1);
    RestartToMainScreen();
    EXPECT_GT(CheckPills("main"), 0);
    uic().TriggerPanel(true);
    Wait(0.8f);
    // In view: the minigame's pill, the reset's (two lines) and the evolve button below.
    EXPECT_GE(CheckPills("menu"), 4);
    // Each kind in turn waiting for its second press, its countdown at the size of its name.
    for (const char* kind : {"ButterflyButton", "FlowerButton", "KimonButton", "EggButton",
                             "CakeButton", "ResetButton"}) {
        app().Find(kind)->GetComponent<engine::Button>()->Press();
        Wait(0.1f);
        CheckPills(std::string("confirm ") + kind);
        Wait(4.2f);
    }
    uic().HelpScreenActive(true);
    Wait(0.8f);
    CheckPills("help");
    uic().HelpScreenActive(false);
    Wait(0.8f);
    uic().AchievementsScreenActive(true);
    Wait(0.8f);
    CheckPills("achievements");
    uic().AchievementsScreenActive(false);
    Wait(0.8f);
    uic().TriggerPanel(false);
    Wait(0.8f);

    // The completed Thing's way to a new one, and the rating request over it.
    store().SetInt("days", 6);
    store().SetInt("timesButtonPressed", 7);
    store().SetFloat("n", 8.0f);
    store().SetInt("thingComplete", 1);
    store().SetInt("rateMessageDismissed", 0);
    session->Restart();
    session->Frames(2);
    Wait(1.6f);
    uic().RemoveQuoteScreen();
    Wait(1.0f);
    EXPECT_GT(CheckPills("rate"), 1);
    uic().DismissRateMessage();
    Wait(0.3f);
    EXPECT_GT(CheckPills("complete"), 0);
}

// While the sheet slides, frame by frame in both directions: whenever a label of the sheet
// passes under the menu button, the button is not drawn there.
TEST_P(MenuLayout, TheMenuButtonNeverCoversALabelOfTheSlidingSheet) {
    // The store is the app's, and a restart makes a new app.
    auto store = [this]() -> engine::Store& { return app().store(); };
    store().SetInt("rateMessageDismissed", 1);
    for (int i = 0; i < 50; ++i) store().SetInt("Achievement" + std::to_string(i), 1);
    RestartToMainScreen();
    engine::GameObject* menu = app().Find("MenuButton");
    engine::GameObject* sheet = app().Find("Sheet");
    ASSERT_TRUE(menu && sheet);
    int overlaps = 0, frames = 0;
    for (bool open : {true, false}) {
        uic().TriggerPanel(open);
        for (int frame = 0; frame < 24; ++frame, ++frames) {
            session->Frames(1);
            const auto placed = Placements(app());
            const auto button = placed.find(menu);
            if (button == placed.end()) continue;
            // The button's own disc and icons, as much as any of them shows.
            float shown = 0.0f;
            for (auto* image : menu->GetComponentsInChildren<engine::Image>())
                shown = std::max(shown, image->color.a);
            for (auto* text : sheet->GetComponentsInChildren<engine::Text>()) {
                const auto at = placed.find(&text->gameObject());
                if (at == placed.end() || text->text.empty() || text->color.a <= 0.0f) continue;
                const auto block = text->Layout(Scale(), at->second.w);
                const float w = block->size.x / Scale(), h = block->size.y / Scale();
                const Rect& r = at->second;
                const Rect& b = button->second;
                const float left = r.x + (r.w - w) * engine::HorizontalFactor(text->alignment);
                const float top = r.y + r.h - (r.h - h) * engine::VerticalFactor(text->alignment);
                const bool crosses =
                    left < b.x + b.w && left + w > b.x && top - h < b.y + b.h && top > b.y;
                if (!crosses) continue;
                ++overlaps;
                EXPECT_LT(shown, 0.02f) << (open ? "opening" : "closing") << ", frame " << frame
                                        << ": the menu button covers \"" << text->text << "\"";
            }
        }
        Wait(0.6f);
    }
    // The check ran on frames where labels do pass the button's corner.
    EXPECT_GT(overlaps, 0);
    EXPECT_EQ(frames, 48);
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, MenuLayout,
                         ::testing::Values(Setting{1080, 1920, "German"},
                                           Setting{1080, 1920, "French"},
                                           Setting{540, 960, "German"}, Setting{540, 960, "French"},
                                           Setting{360, 640, "German"}, Setting{360, 640, "French"},
                                           Setting{540, 960, "English"}),
                         ScreenTestName);

}  // namespace

namespace {

// On a tablet and in a wide window the canvas keeps its height and grows in width: the menu's
// sheet and the full screens keep their parts together on one column of the phone's width in
// the middle, the settings' rows as wide as the rest, each title centred over them.
class WideLayout : public ScreenFixture {};

bool Within(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object; object = object->parent())
        if (object == root) return true;
    return false;
}

}  // namespace

TEST_P(WideLayout, ScreensKeepTheirPartsOnOneCentredColumn) {
    auto store = [this]() -> engine::Store& { return app().store(); };
    store().SetInt("rateMessageDismissed", 1);
    for (int i = 0; i < 50; ++i) store().SetInt("Achievement" + std::to_string(i), 1);
    RestartToMainScreen();
    const float width = app().Find("Canvas")->GetComponent<engine::RectTransform>()->GetSize().x;
    const float centre = width / 2;
    // What spans the whole canvas or sits in its corners, as on a phone.
    const std::vector<std::string> wide = {"Sheet", "Shadow", "DarkModeButton", "DarkModeDisc",
                                           "DarkToggleButton"};
    struct Screen {
        const char* root;
        std::vector<const char*> header;  // the title, and what shares its line
        std::function<void(bool)> open;
    };
    quillory::UIController& ui = uic();
    const Screen screens[] = {
        {"Sheet", {"MenuTitle"}, [&ui](bool on) { ui.TriggerPanel(on); }},
        {"HelpScreen", {"HelpTitle"}, [&ui](bool on) { ui.HelpScreenActive(on); }},
        {"AchievementsScreen",
         {"AchievementsTitle", "AchievementsCounter"},
         [&ui](bool on) { ui.AchievementsScreenActive(on); }},
        {"SettingsScreen", {"SettingsTitle"}, [&ui](bool on) { ui.SettingsScreenActive(on); }},
        {"ShelfScreen", {"ShelfTitle"}, [&ui](bool on) { ui.ShelfScreenActive(on); }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.root);
        screen.open(true);
        Wait(0.8f);
        const engine::GameObject* root = app().Find(screen.root);
        ASSERT_TRUE(root);
        float least = 1e9f, most = -1e9f;
        int parts = 0;
        for (const auto& [object, r] : Placements(app())) {
            if (!Within(object, root) || object == root) continue;
            if (std::find(wide.begin(), wide.end(), object->name()) != wide.end()) continue;
            ++parts;
            least = std::min(least, r.x);
            most = std::max(most, r.x + r.w);
            EXPECT_GE(r.x, centre - 540 - 0.5f) << object->name();
            EXPECT_LE(r.x + r.w, centre + 540 + 0.5f) << object->name();
        }
        EXPECT_GT(parts, 3);
        // The parts balance on the middle, and so does the title's line.
        EXPECT_NEAR((least + most) / 2, centre, 1.0f);
        const auto placed = Placements(app());
        float headerLeft = 1e9f, headerRight = -1e9f;
        for (const char* name : screen.header) {
            const auto at = placed.find(app().Find(name));
            ASSERT_NE(at, placed.end()) << name;
            headerLeft = std::min(headerLeft, at->second.x);
            headerRight = std::max(headerRight, at->second.x + at->second.w);
        }
        EXPECT_NEAR((headerLeft + headerRight) / 2, centre, 1.0f);
        screen.open(false);
        Wait(0.8f);
    }
    ui.SettingsScreenActive(true);
    Wait(0.8f);
    const auto rows = Placements(app());
    for (const char* row : {"SoundButton", "ReminderTime", "BackupImportButton"}) {
        const auto at = rows.find(app().Find(row));
        ASSERT_NE(at, rows.end()) << row;
        EXPECT_FLOAT_EQ(at->second.w, 1000.0f) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(TabletsAndWindows, WideLayout,
                         ::testing::Values(Setting{1536, 2048, "English"},
                                           Setting{1920, 1080, "German"},
                                           Setting{1080, 1920, "French"}),
                         ScreenTestName);
