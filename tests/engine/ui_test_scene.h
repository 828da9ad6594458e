#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/platform/input.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "tests/engine/desktop_app.h"

namespace engine {
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine

// A UI scene built in a test, on an output of 1080 x 1920 pixels unless changed, so canvas
// units and pixels agree; with an asset folder holding a disc picture (opaque inside the
// circle, transparent in the corners).
struct UiWorld {
    engine::App app{engine::DesktopTestConfig()};
    std::filesystem::path assets;

    UiWorld() {
        app.log().SetEcho(false);
        assets = std::filesystem::temp_directory_path() /
                 ("quillory-ui-" + std::to_string(::getpid()) + "-" +
                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(assets);
        std::ofstream(assets / "disc.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
               "<circle cx='50' cy='50' r='50' fill='#ffffff'/></svg>";
        app.Service<engine::Assets>().AddRoot(assets);
    }
    ~UiWorld() { std::filesystem::remove_all(assets); }
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;

    void SetOutput(float width, float height) {
        app.Service<engine::FrameView>().SetOutputSize({width, height});
    }
    // Builds the scene under a canvas (match width) and loads it.
    void Build(const std::function<void(engine::ui::Node& canvas)>& build) {
        app.RegisterScene("test", [build](engine::Scene& scene) {
            auto canvas = engine::ui::Node(scene, "Canvas").Canvas();
            build(canvas);
        });
        app.LoadSceneNow("test");
    }
    engine::Input& input() { return app.Service<engine::Input>(); }
    void Frame() {
        input().BeginFrame();
        app.Frame(1.0f / 60.0f);
    }
    engine::GameObject& Get(const std::string& name) {
        engine::GameObject* found = app.Find(name);
        if (!found) throw std::runtime_error("no object " + name);
        return *found;
    }
    engine::GameObject* Hit(float x, float y) {
        return app.Service<engine::EventSystem>().RaycastTop({x, y});
    }
    // The mouse pressed at a canvas point in one frame and released at another in the next.
    void Click(engine::Vec2 down, engine::Vec2 up) {
        const auto* canvas = app.FindObjectOfType<engine::Canvas>();
        input().OnMouseButton(0, true, canvas->CanvasToPixels(down));
        Frame();
        input().OnMouseButton(0, false, canvas->CanvasToPixels(up));
        Frame();
    }
    void Click(engine::Vec2 at) { Click(at, at); }
};

struct UiScene : ::testing::Test, UiWorld {};

// A node hung by its top left corner at a canvas point (y down), as the tests think of them.
inline engine::ui::Node Box(engine::ui::Node& parent, const std::string& name, float x, float y,
                            float w, float h) {
    return engine::ui::Node(parent, name)
        .Anchor(engine::ui::anchor::TopLeft)
        .Pivot(0, 1)
        .Size(w, h)
        .Pos(x, -y);
}
