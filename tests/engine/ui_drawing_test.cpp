#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/headless_display.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_scene.h"

using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Keeps every drawing call, for checking what the canvas asks of a renderer.
class Recorder : public engine::Renderer, public engine::TextRenderer {
public:
    struct Call {
        std::string what;
        Rect dest;
        float degrees = 0.0f;
        Vec2 pivot;
        Color color;
    };
    std::vector<Call> calls;
    std::vector<Rect> sources;  // of the parts, in order
    Vec2 partSize;              // the picture the last parts were cut from

    Vec2 OutputSize() const override { return {1080, 1920}; }
    void Clear(const Color& c) override { calls.push_back({"clear", {}, 0, {}, c}); }
    void DrawSprite(const engine::Sprite& s, const Rect& d, float deg, Vec2 p,
                    const Color& c) override {
        calls.push_back({"sprite " + s->path, d, deg, p, c});
    }
    void DrawSpriteParts(const engine::Sprite& s, Vec2 size, const engine::SpritePart* parts,
                         int count, const Color& c, bool) override {
        for (int i = 0; i < count; ++i) {
            calls.push_back({"part " + s->path, parts[i].dest, 0, {}, c});
            sources.push_back(parts[i].source);
        }
        partSize = size;
    }
    void FillRect(const Rect& d, const Color& c) override {
        calls.push_back({"fill", d, 0, {}, c});
    }
    void PushClip(const Rect& r) override { calls.push_back({"push", r, 0, {}, {}}); }
    void PopClip() override { calls.push_back({"pop", {}, 0, {}, {}}); }
    void DrawText(const engine::TextBlock&, const Rect& d, float deg, Vec2 p,
                  const Color& c) override {
        calls.push_back({"text", d, deg, p, c});
    }
};

// Pixels of a headless display, read back.
struct Pixels {
    SDL_Surface* surface;
    std::uint32_t At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    std::uint32_t Rgb(Uint8 r, Uint8 g, Uint8 b) const {
        return SDL_MapRGBA(surface->format, r, g, b, 255);
    }
    // Whether any pixel of a region differs from a colour.
    bool AnyBut(std::uint32_t colour, int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y) != colour) return true;
        return false;
    }
};

}  // namespace

using CanvasDrawTest = UiScene;

TEST_F(CanvasDrawTest, SpritesGoToTheRendererRotatedTintedAndOutlined) {
    Build([](ui::Node& canvas) {
        Box(canvas, "Turned", 100, 100, 200, 100).Image("disc.svg", Color{1, 0, 0, 1}).Rotate(30);
        Box(canvas, "Edged", 100, 400, 200, 100)
            .Image("disc.svg")
            .Outline({0, 0, 1, 0.5f}, {4, -4});
    });
    Get("Turned").GetComponent<engine::Image>()->SetStateTint({0.5f, 0.5f, 0.5f, 1});
    Recorder recorder;
    app.Service<engine::RenderPasses>().Draw(recorder);
    ASSERT_EQ(recorder.calls.size(), 6u);
    const auto& turned = recorder.calls[0];
    EXPECT_EQ(turned.what, "sprite disc.svg");
    EXPECT_EQ(turned.dest, (Rect{100, 100, 200, 100}));
    EXPECT_FLOAT_EQ(turned.degrees,
                    -30.0f);                // counter-clockwise on the canvas is clockwise for SDL
    EXPECT_EQ(turned.pivot, (Vec2{0, 0}));  // about its pivot, the top left corner
    EXPECT_EQ(turned.color, (Color{0.5f, 0, 0, 1}));
    // Four copies in the effect colour, shifted diagonally, then the image itself.
    std::vector<Vec2> offsets;
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(recorder.calls[i].color, (Color{0, 0, 1, 0.5f}));
        offsets.push_back({recorder.calls[i].dest.x - 100, recorder.calls[i].dest.y - 400});
    }
    EXPECT_EQ(offsets, (std::vector<Vec2>{{4, 4}, {4, -4}, {-4, 4}, {-4, -4}}));
    EXPECT_EQ(recorder.calls[5].color, Color::White());
}

// A capsule three times as wide as it is tall, for the pills below.
void WritePill(const std::filesystem::path& assets) {
    std::ofstream(assets / "pill.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='100' viewBox='0 0 300 100'>"
           "<rect width='300' height='100' rx='50' fill='#ffffff'/></svg>";
}

// A pill keeping its ends is cut into its two ends, each half its height wide and at the
// picture's own proportions, and the middle between them; the parts meet on whole pixels and
// span the pill. Turned, or too narrow for two ends, it is drawn whole.
TEST_F(CanvasDrawTest, APillKeepingItsEndsIsDrawnAsEndsAndAMiddleOnWholePixels) {
    WritePill(assets);
    Build([](ui::Node& canvas) {
        Box(canvas, "Wide", 100.4f, 100, 1000, 150).Image("pill.svg").KeepEnds();
        Box(canvas, "Turned", 100, 400, 1000, 150).Image("pill.svg").KeepEnds().Rotate(10);
        Box(canvas, "Narrow", 100, 700, 140, 150).Image("pill.svg").KeepEnds();
    });
    Recorder recorder;
    app.Service<engine::RenderPasses>().Draw(recorder);
    std::erase_if(recorder.calls,
                  [](const Recorder::Call& c) { return c.what == "push" || c.what == "pop"; });
    ASSERT_EQ(recorder.calls.size(), 5u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(recorder.calls[i].what, "part pill.svg");
    EXPECT_EQ(recorder.partSize, (Vec2{450, 150}));  // the picture unstretched at that height
    const Rect& left = recorder.calls[0].dest;
    const Rect& middle = recorder.calls[1].dest;
    const Rect& right = recorder.calls[2].dest;
    EXPECT_EQ(left.x, 100.0f);
    EXPECT_EQ(left.x + left.w, middle.x);
    EXPECT_EQ(middle.x + middle.w, right.x);
    EXPECT_EQ(right.x + right.w, 1100.0f);
    for (const Rect* part : {&left, &middle, &right}) {
        EXPECT_EQ(part->x, std::round(part->x));
        EXPECT_EQ(part->w, std::round(part->w));
        EXPECT_EQ(part->h, 150.0f);
    }
    EXPECT_NEAR(left.w, 75.0f, 0.5f);
    EXPECT_NEAR(right.w, 75.0f, 0.5f);
    // The ends come from the picture's ends unscaled, the middle from what lies between.
    ASSERT_EQ(recorder.sources.size(), 3u);
    EXPECT_EQ(recorder.sources[0], (Rect{0, 0, left.w, 150}));
    EXPECT_EQ(recorder.sources[1], (Rect{left.w, 0, 450 - left.w - right.w, 150}));
    EXPECT_EQ(recorder.sources[2], (Rect{450 - right.w, 0, right.w, 150}));
    EXPECT_EQ(recorder.calls[3].what, "sprite pill.svg");
    EXPECT_EQ(recorder.calls[4].what, "sprite pill.svg");
    EXPECT_EQ(recorder.calls[4].dest, (Rect{100, 700, 140, 150}));
}

// On the screen, at a scale that puts the pill between pixels: its end is round where a
// stretched picture's would be pointed, and no column between the parts stays empty.
TEST_F(CanvasDrawTest, APillKeepingItsEndsHasRoundEndsAndNoSeam) {
    WritePill(assets);
    SetOutput(540, 960);
    engine::HeadlessDisplay display(app, 540, 960);
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keeping its ends" : "stretched");
        Build([keep](ui::Node& canvas) {
            Box(canvas, "Pill", 101, 100, 1000, 100)
                .Image("pill.svg", Color::Black())
                .KeepEnds(keep);
        });
        display.Draw();
        const Pixels pixels{display.surface()};
        const auto black = pixels.Rgb(0, 0, 0);
        // Half scale: the pill covers pixels 50.5 to 550.5 across, 50 to 100 down; its left
        // end is a circle of radius 25 about (75.5, 75).
        EXPECT_EQ(pixels.At(70, 54) == black, keep);
        if (keep) {
            EXPECT_FALSE(pixels.AnyBut(black, 53, 75, 539, 76));
        }
    }
}

TEST_F(CanvasDrawTest, AGraphicTakingAnothersColourDrawsInItWhateverPaintsItLater) {
    Build([](ui::Node& canvas) {
        auto card = Box(canvas, "Card", 100, 100, 200, 200).Image("disc.svg", Color{1, 0, 0, 1});
        Box(card, "Veil", 0, 0, 100, 100).Image("disc.svg", Color{0, 1, 0, 0.5f});
    });
    auto* card = Get("Card").GetComponent<engine::Image>();
    auto* veil = Get("Veil").GetComponent<engine::Image>();
    veil->colorFrom = card;
    veil->SetStateTint({0.5f, 0.5f, 0.5f, 1});
    auto veilColour = [&] {
        Recorder recorder;
        app.Service<engine::RenderPasses>().Draw(recorder);
        EXPECT_EQ(recorder.calls.size(), 2u);
        return recorder.calls.back().color;
    };
    // The card's colour, the veil's own alpha, the veil's tint.
    EXPECT_EQ(veilColour(), (Color{0.5f, 0, 0, 0.5f}));
    card->color = {0, 0, 1, 0.25f};  // a theme repaints the card
    EXPECT_EQ(veilColour(), (Color{0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(veil->GetColor(), (Color{0, 1, 0, 0.5f})) << "its own colour stays its own";
    veil->colorFrom = nullptr;
    EXPECT_EQ(veilColour(), (Color{0, 0.5f, 0, 0.5f}));
}

TEST_F(CanvasDrawTest, ScrollViewportClipsWhatItsContentDraws) {
    SetOutput(270, 480);
    engine::HeadlessDisplay display(app, 270, 480);
    Build([](ui::Node& canvas) {
        auto scroll = Box(canvas, "Scroll", 100, 100, 400, 300).ScrollRect(false, true);
        auto content = scroll.Content().Vertical(0).ControlChildSize(true, false).FitContent();
        for (int i = 0; i < 8; ++i) ui::Node(content, "Row").Size(0, 100).Image(Color::Black());
    });
    Frame();
    display.Draw();
    const Pixels pixels{display.surface()};
    const auto black = pixels.Rgb(0, 0, 0);
    const auto cream = pixels.Rgb(0xFA, 0xF6, 0xF0);
    // Quarter scale: the viewport covers pixels 25..125 by 25..100.
    EXPECT_EQ(pixels.At(75, 50), black);
    EXPECT_EQ(pixels.At(75, 99), black);
    EXPECT_FALSE(pixels.AnyBut(cream, 25, 101, 125, 200));  // rows below the viewport stay hidden
}

// A closed screen waits beside the canvas, its list in a scroll view: none of it is drawn,
// and its rows are not drawn because their own clip says they are inside the view.
TEST_F(CanvasDrawTest, AScreenBesideTheCanvasIssuesNoDrawCalls) {
    Build([](ui::Node& canvas) {
        auto screen = Box(canvas, "Closed", 1100, 0, 1080, 1920).Image(Color::White());
        auto scroll = Box(screen, "Scroll", 100, 300, 880, 1200).ScrollRect(false, true);
        auto content = scroll.Content().Vertical(10).ControlChildSize(true, false).FitContent();
        for (int i = 0; i < 8; ++i)
            ui::Node(content, "Row")
                .Size(0, 100)
                .Image(Color::Black())
                .Child("Label")
                .Fill()
                .Text("row", 40);
        Box(canvas, "Shown", 100, 100, 200, 100).Image(Color{1, 0, 0, 1});
    });
    Frame();
    Recorder recorder;
    app.Service<engine::RenderPasses>().Draw(recorder);
    std::vector<std::string> drawn;
    for (const auto& call : recorder.calls)
        if (call.what != "push" && call.what != "pop") drawn.push_back(call.what);
    EXPECT_EQ(drawn, std::vector<std::string>{"fill"});  // only the red box in sight
    // Slid into sight, the rows draw again.
    Get("Closed").GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    Frame();
    Recorder shown;
    app.Service<engine::RenderPasses>().Draw(shown);
    EXPECT_GT(std::count_if(shown.calls.begin(), shown.calls.end(),
                            [](const Recorder::Call& c) { return c.what == "text"; }),
              5);
}

TEST_F(CanvasDrawTest, TextStaysInsideItsRectangleUnlessItMayOverflow) {
    SetOutput(540, 960);
    engine::HeadlessDisplay display(app, 540, 960);
    Build([](ui::Node& canvas) {
        Box(canvas, "Label", 100, 100, 200, 100)
            .Text("a line far too long for its label", 40, Color::Black(),
                  engine::TextAnchor::MiddleLeft)
            .Wrap(false);
    });
    const Pixels pixels{display.surface()};
    const auto cream = pixels.Rgb(0xFA, 0xF6, 0xF0);
    display.Draw();
    EXPECT_TRUE(pixels.AnyBut(cream, 50, 50, 150, 100));    // inside: text
    EXPECT_FALSE(pixels.AnyBut(cream, 151, 40, 540, 110));  // right of it: nothing
    Get("Label").GetComponent<engine::Text>()->overflow = true;
    display.Draw();
    EXPECT_TRUE(pixels.AnyBut(cream, 151, 50, 540, 100));
}

TEST_F(CanvasDrawTest, AWordOfHundredsOfThousandsOfCharactersDrawsWithoutCrashing) {
    // Such a word once asked the renderer for a texture millions of pixels wide.
    SetOutput(540, 960);
    engine::HeadlessDisplay display(app, 540, 960);
    for (bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wrapping" : "one line");
        Build([wrap](ui::Node& canvas) {
            Box(canvas, "Label", 100, 100, 300, 200)
                .Text(std::string(600000, 'W'), 40, Color::Black(), engine::TextAnchor::MiddleLeft)
                .Wrap(wrap);
        });
        const Pixels pixels{display.surface()};
        const auto cream = pixels.Rgb(0xFA, 0xF6, 0xF0);
        display.Draw();
        EXPECT_TRUE(pixels.AnyBut(cream, 50, 50, 200, 150)) << "the label shows its text";
    }
}

using SdlRendererTest = UiScene;

TEST_F(SdlRendererTest, NestedClipsIntersectAndAnEmptyIntersectionDrawsNothing) {
    engine::HeadlessDisplay display(app, 100, 100);
    auto& r = display.renderer();
    const Pixels pixels{display.surface()};
    r.Clear(Color::White());
    r.PushClip({10, 10, 50, 50});
    r.PushClip({40, 40, 50, 50});
    r.FillRect({0, 0, 100, 100}, Color::Black());
    r.PopClip();
    r.PopClip();
    SDL_RenderFlush(display.sdlRenderer().sdl());
    const auto white = pixels.Rgb(255, 255, 255);
    const auto black = pixels.Rgb(0, 0, 0);
    EXPECT_EQ(pixels.At(45, 45), black);
    EXPECT_EQ(pixels.At(35, 35), white);
    EXPECT_EQ(pixels.At(65, 65), white);
    r.Clear(Color::White());
    r.PushClip({0, 0, 20, 20});
    r.PushClip({50, 50, 20, 20});  // no overlap: SDL would take an empty clip as no clip at all
    r.FillRect({0, 0, 100, 100}, Color::Black());
    r.DrawSprite(app.Service<engine::Assets>().LoadSprite("disc.svg"), {0, 0, 100, 100}, 0, {},
                 Color::Black());
    r.PopClip();
    r.PopClip();
    SDL_RenderFlush(display.sdlRenderer().sdl());
    EXPECT_FALSE(pixels.AnyBut(white, 0, 0, 100, 100));
}

TEST_F(SdlRendererTest, SvgIsRasterisedOncePerSteadySizeAndBorrowedWhileItAnimates) {
    engine::HeadlessDisplay display(app, 400, 400);
    auto& r = display.sdlRenderer();
    const auto disc = app.Service<engine::Assets>().LoadSprite("disc.svg");
    auto draw = [&](float size) { r.DrawSprite(disc, {0, 0, size, size}, 0, {}, Color::White()); };
    draw(100);
    draw(100);
    EXPECT_EQ(r.rasterisations(), 1);
    for (float size = 101; size < 124; size += 1) draw(size);  // a pop: a new size each frame
    EXPECT_EQ(r.rasterisations(), 1);
    draw(123);  // held still: now it gets its own
    EXPECT_EQ(r.rasterisations(), 2);
    draw(300);  // nothing near enough to borrow
    EXPECT_EQ(r.rasterisations(), 3);
    draw(100);
    EXPECT_EQ(r.rasterisations(), 3);
}

TEST_F(SdlRendererTest, TexturesStayWithinTheBudget) {
    engine::HeadlessDisplay display(app, 400, 400);
    auto& r = display.sdlRenderer();
    const auto disc = app.Service<engine::Assets>().LoadSprite("disc.svg");
    r.SetTextureBudget(100 * 100 * 4 * 2);
    for (float size : {100.0f, 100.0f, 200.0f, 200.0f, 90.0f, 90.0f, 100.0f, 100.0f}) {
        r.DrawSprite(disc, {0, 0, size, size}, 0, {}, Color::White());
        r.EndFrame();
        // The texture just drawn may exceed the budget alone; nothing else stays beside it.
        EXPECT_LE(r.textureBytes(), std::max<std::size_t>(100 * 100 * 4 * 2, 200 * 200 * 4));
    }
    EXPECT_EQ(r.rasterisations(), 4);  // the first 100 was evicted by the 200
}

// Past the budget the least recently drawn textures go first, but never one the frame being
// drawn uses: a screen that needs more than the budget is drawn whole, without making any
// texture twice, and gives the room back once it is gone.
TEST_F(SdlRendererTest, PastTheBudgetTheOldestGoButNothingTheFrameDraws) {
    for (const char* name : {"a.svg", "b.svg", "c.svg", "d.svg", "e.svg"})
        std::filesystem::copy_file(assets / "disc.svg", assets / name);
    engine::HeadlessDisplay display(app, 400, 400);
    auto& r = display.sdlRenderer();
    auto& loader = app.Service<engine::Assets>();
    constexpr std::size_t kOne = 100 * 100 * 4;
    r.SetTextureBudget(3 * kOne);
    auto frame = [&](std::initializer_list<const char*> names) {
        for (const char* name : names)
            r.DrawSprite(loader.LoadSprite(name), {0, 0, 100, 100}, 0, {}, Color::White());
        r.EndFrame();
    };
    frame({"a.svg", "b.svg"});
    frame({"a.svg"});
    frame({"c.svg", "d.svg"});  // four textures: b, drawn longest ago, goes
    EXPECT_EQ(r.textureBytes(), 3 * kOne);
    EXPECT_EQ(r.rasterisations(), 4);
    frame({"a.svg", "c.svg", "d.svg", "e.svg", "a.svg", "e.svg"});  // over the budget, all drawn
    EXPECT_EQ(r.rasterisations(), 5) << "a, c and d kept; nothing made twice in the frame";
    EXPECT_EQ(r.textureBytes(), 4 * kOne);
    EXPECT_EQ(r.drawnBytes(), 4 * kOne);
    frame({"e.svg"});  // the big screen is gone: back within the budget
    EXPECT_EQ(r.textureBytes(), 3 * kOne);
    frame({"e.svg", "d.svg", "a.svg"});
    EXPECT_EQ(r.rasterisations(), 5) << "c, drawn longest ago, went; e, d and a stayed";
    frame({"c.svg"});
    EXPECT_EQ(r.rasterisations(), 6);
    EXPECT_EQ(r.textureBytes(), 3 * kOne);
}

TEST_F(SdlRendererTest, TheBudgetIsFourScreensOfTheOutputAndAtLeastEightMiB) {
    struct Case {
        int width, height;
        std::size_t budget;
    };
    for (const Case& c : {Case{400, 400, std::size_t{8} << 20},
                          Case{1080, 1920, std::size_t{4} * 1080 * 1920 * 4}}) {
        engine::HeadlessDisplay display(app, c.width, c.height);
        EXPECT_EQ(display.sdlRenderer().textureBudget(), c.budget) << c.width << "x" << c.height;
    }
}
