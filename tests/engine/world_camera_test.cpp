#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/particle_burst.h"
#include "engine/core/app.h"
#include "engine/core/renderer.h"
#include "engine/platform/platform.h"
#include "engine/world/camera.h"
#include "engine/world/screen_space.h"
#include "engine/world/sprite_renderer.h"
#include "tests/engine/desktop_app.h"
#include "tests/engine/world_recording_renderer.h"

using engine::App;
using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;
using testing_world::RecordingRenderer;

namespace {

class Canvas : public engine::Component, public engine::ScreenSpaceRoot {};

engine::Sprite Picture(const std::string& path) {
    return std::make_shared<const engine::SpriteData>(engine::SpriteData{path, 100, 100});
}

struct WorldFixture : ::testing::Test {
    App app{engine::DesktopTestConfig()};
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;

    WorldFixture() {
        app.RegisterScene("Test", [](engine::Scene&) {});
        app.LoadSceneNow("Test");
        cameraObject = &app.activeScene()->CreateRoot("Main Camera");
        camera = &cameraObject->AddComponent<Camera>();
        camera->backgroundColor = Color::Hex("#FAF6F0");
    }
    SpriteRenderer& Sprite(GameObject& parent, const std::string& name, int order = 0) {
        auto& s = parent.AddChild(name).AddComponent<SpriteRenderer>();
        s.sprite = Picture(name + ".svg");
        s.sortingOrder = order;
        return s;
    }
    SpriteRenderer& Sprite(const std::string& name, int order = 0) {
        auto& s = app.activeScene()->CreateRoot(name).AddComponent<SpriteRenderer>();
        s.sprite = Picture(name + ".svg");
        s.sortingOrder = order;
        return s;
    }
    std::vector<std::string> Drawn(const RecordingRenderer& r) const {
        std::vector<std::string> out;
        for (const auto& c : r.calls)
            if (c.what != "clear") out.push_back(c.path.empty() ? c.what : c.path);
        return out;
    }
};

}  // namespace

TEST_F(WorldFixture, ScreenAndWorldPointsMapBothWays) {
    cameraObject->transform().position = {2.0f, 1.0f};
    camera->SetOutputSize({540.0f, 960.0f});
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 96.0f);
    struct Case {
        Vec2 screen;
        Vec2 world;
    };
    for (const Case c : {Case{{270, 480}, {2, 1}}, Case{{0, 0}, {2 - 2.8125f, 6}},
                         Case{{540, 960}, {2 + 2.8125f, -4}}, Case{{540, 0}, {4.8125f, 6}}}) {
        const Vec2 world = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        const Vec2 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    }
}

TEST_F(WorldFixture, DrawsAsPassZeroClearingThenSpritesBySortingOrderThenTreeOrder) {
    Sprite("Top", 1);
    Sprite("Back");
    GameObject& group = app.activeScene()->CreateRoot("Group");
    Sprite(group, "GroupFirst");
    Sprite(group, "GroupSecond");
    Sprite("Hidden").gameObject().SetActive(false);
    Sprite("Off").SetEnabled(false);
    GameObject& canvas = app.activeScene()->CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    Sprite(canvas, "OnCanvas");
    auto& plain = Sprite("Plain", -1);
    plain.sprite = nullptr;

    // A pass above the world draws after it.
    RecordingRenderer renderer;
    app.Service<engine::RenderPasses>().Add(10, [](engine::Renderer& r) { r.FillRect({}, {}); });
    app.Service<engine::RenderPasses>().Draw(renderer);

    ASSERT_FALSE(renderer.calls.empty());
    EXPECT_EQ(renderer.calls.front().what, "clear");
    EXPECT_EQ(renderer.calls.front().color, Color::Hex("#FAF6F0"));
    EXPECT_EQ(Drawn(renderer), (std::vector<std::string>{"fill", "Back.svg", "GroupFirst.svg",
                                                         "GroupSecond.svg", "Top.svg", "fill"}));

    // Moving an object in the tree moves it in the drawing order.
    group.SetAsFirstSibling();
    renderer.calls.clear();
    camera->Render(renderer);
    EXPECT_EQ(Drawn(renderer)[1], "GroupFirst.svg");

    camera->SetEnabled(false);
    renderer.calls.clear();
    app.Service<engine::RenderPasses>().Draw(renderer);
    EXPECT_EQ(Drawn(renderer), std::vector<std::string>{"fill"});
}

TEST_F(WorldFixture, SpritesArePlacedThroughTheirParentsWithYUpAndCounterClockwiseTurns) {
    GameObject& parent = app.activeScene()->CreateRoot("Parent");
    parent.transform() = {{1.0f, 0.0f}, {2.0f, 2.0f}, 90.0f};
    auto& child = Sprite(parent, "Child");
    child.gameObject().transform().position = {1.0f, 0.0f};  // 2 units along the parent's y
    child.size = {1.0f, 0.5f};
    child.color = {1, 0, 0, 0.5f};
    auto& mirrored = Sprite("Mirrored");
    mirrored.flipX = true;
    auto& negative = Sprite("Negative");
    negative.gameObject().transform().scale = {-1.0f, 1.0f};

    RecordingRenderer renderer;  // 540 x 960 and 5 units up: 96 pixels a unit
    camera->Render(renderer);
    ASSERT_EQ(renderer.calls.size(), 4u);
    const auto& c = renderer.calls[1];
    EXPECT_EQ(c.what, "sprite");
    EXPECT_NEAR(c.dest.x + c.dest.w / 2.0f, 270.0f + 96.0f, 1e-3f);
    EXPECT_NEAR(c.dest.y + c.dest.h / 2.0f, 480.0f - 2.0f * 96.0f, 1e-3f);
    EXPECT_NEAR(c.dest.w, 192.0f, 1e-3f);
    EXPECT_NEAR(c.dest.h, 96.0f, 1e-3f);
    EXPECT_NEAR(c.clockwiseDegrees, -90.0f, 1e-3f);
    EXPECT_EQ(c.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(renderer.calls[2].what, "mirrored");
    EXPECT_EQ(renderer.calls[3].what, "mirrored");
    EXPECT_NEAR(renderer.calls[3].clockwiseDegrees, 0.0f, 1e-3f);
    EXPECT_EQ(Camera::Main(app), camera);
}

TEST_F(WorldFixture, BurstsInTheWorldAreDrawnByTheCameraInWorldUnits) {
    GameObject& host = app.Instantiate(
        [](GameObject& o) {
            o.transform().position = {1.0f, 0.0f};
            auto& b = o.AddComponent<engine::ParticleBurst>();
            b.count = 4;
            b.speed = {0.0f, 0.0f};
            b.sizeOverLife = {{0, 0.5f}};
        },
        nullptr, "Burst");
    GameObject& canvas = app.activeScene()->CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    app.Instantiate([](GameObject& o) { o.AddComponent<engine::ParticleBurst>(); }, &canvas,
                    "UiBurst");
    ASSERT_TRUE(host.GetComponent<engine::ParticleBurst>()->IsPlaying());

    RecordingRenderer renderer;
    camera->Render(renderer);
    ASSERT_EQ(Drawn(renderer), std::vector<std::string>(4, "fill"));
    EXPECT_NEAR(renderer.calls[1].dest.w, 48.0f, 1e-3f);
    EXPECT_NEAR(renderer.calls[1].dest.x + 24.0f, 270.0f + 96.0f, 1e-3f);
}

TEST_F(WorldFixture, BeforeItsFirstDrawTheCameraTakesThePlatformsScreen) {
    app.Service<engine::Platform>().SetBackend(
        std::make_unique<engine::RecordingBackend>(app, engine::ScreenInfo{1080, 1920, 420.0f}));
    GameObject& second = app.activeScene()->CreateRoot("Second Camera");
    const auto& fresh = second.AddComponent<Camera>();
    EXPECT_EQ(fresh.outputSize(), (Vec2{1080.0f, 1920.0f}));
    EXPECT_NEAR(fresh.ScreenToWorldPoint({1080.0f, 0.0f}).x, 2.8125f, 1e-4f);

    RecordingRenderer renderer({400.0f, 800.0f});
    camera->Render(renderer);
    EXPECT_EQ(camera->outputSize(), (Vec2{400.0f, 800.0f}));
}
