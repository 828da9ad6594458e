#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/dump.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_scene.h"

using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
    EXPECT_NEAR(actual.h, expected.h, tolerance);
}

Rect CanvasRect(UiScene& t, const std::string& name) {
    return t.Get(name).GetComponent<engine::RectTransform>()->CanvasRect();
}

}  // namespace

using ScalerTest = UiScene;

// Phones from tall to squat, as the game chooses its match: width up to an aspect of 0.57,
// height above it.
TEST_F(ScalerTest, FitsTheReferenceCanvasByWidthOrHeight) {
    struct Case {
        float w, h, match;
        float scale;
        Vec2 canvas;
    };
    const Case cases[] = {
        {540, 1080, 0, 0.5f, {1080, 2160}},                  // aspect 0.5
        {1080, 2160, 0, 1.0f, {1080, 2160}},                 // aspect 0.5, full size
        {1094.4f, 1920, 0, 1.0133333f, {1080, 1894.7368f}},  // aspect 0.57
        {1440, 1920, 1, 1.0f, {1440, 1920}},                 // aspect 0.75
        {720, 960, 1, 0.5f, {1440, 1920}},                   // aspect 0.75, smaller
        {720, 960, 0, 0.6666667f, {1080, 1440}},             // the same matched by width
        {1440,
         1920,
         0.5f,
         std::sqrt(1440.0f / 1080.0f),
         {1080 * std::sqrt(1440.0f / 1080.0f), 1920 / std::sqrt(1440.0f / 1080.0f)}},
    };
    Build([](ui::Node&) {});
    auto* canvas = app.FindObjectOfType<engine::Canvas>();
    auto* scaler = canvas->gameObject().GetComponent<engine::CanvasScaler>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " +
                     std::to_string(c.match));
        SetOutput(c.w, c.h);
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->size().x, c.canvas.x, 0.01f);
        EXPECT_NEAR(canvas->size().y, c.canvas.y, 0.01f);
        // Pixels and canvas points convert both ways.
        const Vec2 point{123.0f, 456.0f};
        const Vec2 back = canvas->PixelsToCanvas(canvas->CanvasToPixels(point));
        EXPECT_NEAR(back.x, point.x, 1e-3f);
        EXPECT_NEAR(back.y, point.y, 1e-3f);
    }
    // A changed reference is taken up at once, at the same output.
    SetOutput(1080, 1920);
    scaler->matchWidthOrHeight = 0;
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-4f);
    scaler->referenceResolution = {540, 960};
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-4f);
    scaler->referenceResolution = {1080, 1920};
}

using RectLayoutTest = UiScene;

TEST_F(RectLayoutTest, AnchorsPivotAndPositionPlaceRectanglesThroughTheParents) {
    Build([](ui::Node& canvas) {
        // A panel 600 x 400 centred 100 units above the middle.
        auto panel = ui::Node(canvas, "Panel").Size(600, 400).Pos(0, 100);
        ui::Node(panel, "Filled").Fill(10, 20, 30, 40);
        ui::Node(panel, "Corner").Anchor(ui::anchor::TopRight).Pivot(1, 1).Size(50, 60).Pos(-5, -5);
        ui::Node(panel, "Band").Anchor(ui::anchor::StretchBottom).Pivot(0.5f, 0).Size(-100, 80);
        ui::Node(panel, "Turned").Size(100, 100).Rotate(45);
    });
    ExpectRect(CanvasRect(*this, "Panel"), {240, 660, 600, 400});
    ExpectRect(CanvasRect(*this, "Filled"), {250, 680, 560, 340});
    ExpectRect(CanvasRect(*this, "Corner"), {785, 665, 50, 60});
    ExpectRect(CanvasRect(*this, "Band"), {290, 980, 500, 80});
    const float diagonal = 100.0f * std::sqrt(2.0f);
    ExpectRect(CanvasRect(*this, "Turned"),
               {540 - diagonal / 2, 860 - diagonal / 2, diagonal, diagonal}, 0.05f);
    // The size property follows the anchors: setting a stretched rectangle's size changes
    // its sizeDelta.
    auto* filled = Get("Filled").GetComponent<engine::RectTransform>();
    EXPECT_EQ(filled->GetSize(), (Vec2{560, 340}));
    filled->SetSize({600, 300});
    EXPECT_EQ(filled->sizeDelta, (Vec2{0, -100}));
}

TEST_F(RectLayoutTest, PlacementFollowsTheTreeWhenARectangleMovesOrACanvasComesBetween) {
    Build([](ui::Node& canvas) {
        auto left = Box(canvas, "Left", 0, 0, 400, 400);
        Box(canvas, "Right", 600, 0, 400, 400);
        Box(left, "Item", 10, 10, 100, 100);
    });
    ExpectRect(CanvasRect(*this, "Item"), {10, 10, 100, 100});
    EXPECT_EQ(Get("Item").GetComponent<engine::RectTransform>()->GetSize(), (Vec2{100, 100}));
    // Asked again after a move, the item sits in its new parent.
    Get("Item").SetParent(&Get("Right"));
    ExpectRect(CanvasRect(*this, "Item"), {610, 10, 100, 100});
    // Moved within its parent by its fields alone: read as they are now.
    Get("Right").GetComponent<engine::RectTransform>()->sizeDelta = {500, 400};
    Get("Right").GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    auto* item = Get("Item").GetComponent<engine::RectTransform>();
    item->anchorMin = {0, 0};
    item->anchorMax = {1, 0};
    item->sizeDelta = {-20, 100};
    EXPECT_EQ(item->GetSize(), (Vec2{480, 100}));
    // A canvas of its own on the parent: the item is placed and sized on that one.
    auto& inner = Get("Right").AddComponent<engine::Canvas>();
    EXPECT_EQ(item->canvas(), &inner);
    EXPECT_EQ(Get("Left").GetComponent<engine::RectTransform>()->canvas(),
              app.FindObjectOfType<engine::Canvas>());
}

TEST_F(RectLayoutTest, RotatedParentsTurnTheirChildrenAboutTheirPivot) {
    Build([](ui::Node& canvas) {
        auto arm = Box(canvas, "Arm", 100, 100, 200, 20).Pivot(0, 0.5f).Pos(100, -110).Rotate(90);
        ui::Node(arm, "Hand").Anchor(ui::anchor::Right).Size(20, 20);
    });
    // The arm points up from (100, 110); its right end is 200 units above.
    ExpectRect(CanvasRect(*this, "Hand"), {90, -100, 20, 20}, 0.05f);
}

using LayoutGroupTest = UiScene;

TEST_F(LayoutGroupTest, VerticalAndHorizontalGroupsStackWithPaddingSpacingAndAlignment) {
    Build([](ui::Node& canvas) {
        auto column = Box(canvas, "Column", 0, 0, 400, 1000)
                          .Vertical(10, {20, 30, 40, 50}, engine::TextAnchor::MiddleRight);
        ui::Node(column, "A").Size(100, 100);
        ui::Node(column, "Hidden").Size(100, 100).Active(false);
        ui::Node(column, "B").Size(200, 50);
        auto row = Box(canvas, "Row", 0, 1200, 700, 100)
                       .Horizontal(20, {10, 10, 10, 10})
                       .ControlChildSize(false, true);
        ui::Node(row, "C").Size(100, 30);
        ui::Node(row, "D").Size(150, 30);
    });
    Frame();  // layout runs before drawing and hit tests; a raycast is one
    Hit(0, 0);
    // Inner height 1000 - 40 - 50 = 910; content 160, centred: starts 375 below the padding.
    ExpectRect(CanvasRect(*this, "A"), {270, 415, 100, 100});
    ExpectRect(CanvasRect(*this, "B"), {170, 525, 200, 50});
    ExpectRect(CanvasRect(*this, "C"), {10, 1210, 100, 80});
    ExpectRect(CanvasRect(*this, "D"), {130, 1210, 150, 80});
}

TEST_F(LayoutGroupTest, GridFillsRowsAndContentFitsItsChildren) {
    Build([](ui::Node& canvas) {
        auto grid = Box(canvas, "Grid", 0, 0, 500, 10).Grid({100, 80}, {20, 10}).FitContent();
        for (int i = 0; i < 7; ++i) ui::Node(grid, "Cell" + std::to_string(i));
    });
    Hit(0, 0);
    // 500 wide holds four columns of 100 with 20 between.
    ExpectRect(CanvasRect(*this, "Cell3"), {360, 0, 100, 80});
    ExpectRect(CanvasRect(*this, "Cell4"), {0, 90, 100, 80});
    ExpectRect(CanvasRect(*this, "Grid"), {0, 0, 500, 170});
    auto& grid = *Get("Grid").GetComponent<engine::GridLayoutGroup>();
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    Hit(0, 0);
    ExpectRect(CanvasRect(*this, "Cell3"), {120, 90, 100, 80});
    ExpectRect(CanvasRect(*this, "Grid"), {0, 0, 500, 350});
}

using DumpTest = UiScene;

TEST_F(DumpTest, ListsActiveElementsWithPathKindRectangleAndState) {
    SetOutput(540, 960);  // half scale: the dump still speaks canvas units
    Build([](ui::Node& canvas) {
        auto panel = Box(canvas, "Panel", 100, 200, 400, 300).Image(engine::Color::Hex("#F07A8C"));
        Box(panel, "Hidden", 0, 0, 10, 10).Active(false);
        Box(panel, "Play", 50, 50, 300, 100)
            .Image(engine::Color::White())
            .Button()
            .Interactable(false)
            .Child("Label")
            .Fill()
            .Text("Play", 48);
    });
    const auto dump = engine::DumpUi(app);
    ASSERT_EQ(dump.size(), 4u);  // canvas, panel, button, label; the hidden one is left out
    EXPECT_EQ(dump[0]["kind"], "Canvas");
    EXPECT_EQ(dump[1]["path"], "Canvas/0");
    EXPECT_EQ(dump[1]["kind"], "Image");
    EXPECT_EQ(dump[1]["color"], "#F07A8CFF");
    const auto& play = dump[2];
    EXPECT_EQ(play["path"], "Canvas/0/1");
    EXPECT_EQ(play["names"], "Canvas/Panel/Play");
    EXPECT_EQ(play["kind"], "Button");
    EXPECT_EQ(play["interactable"], false);
    EXPECT_EQ(play["rect"],
              (nlohmann::json{{"x", 150.0}, {"y", 250.0}, {"w", 300.0}, {"h", 100.0}}));
    EXPECT_EQ(dump[3]["text"], "Play");
    EXPECT_EQ(dump[3]["fontSize"], 48);
}
