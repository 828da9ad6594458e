// What drawing a screen costs through the engine, against the floor: a bare SDL program that
// draws the same sprites and labels the same way from textures it made beforehand. Both run
// in the same benchmark, frame for frame, on the same renderer: SDL's software renderer on a
// 1080 x 1920 surface, and the OpenGL renderer on a hidden window of the offscreen video
// driver. The counters are medians of the frame times: engine_ms, bare_ms and their ratio.
// A text layout found in the cache is timed on its own.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/desktop/desktop_services.h"
#include "engine/platform/assets.h"
#include "engine/platform/input.h"
#include "engine/platform/text.h"
#include "engine/platform/text_layout.h"
#include "engine/sdl/sdl_fonts.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/testing/headless_session.h"
#include "game/testing/headless_start.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// One drawing call of a frame, as the engine made it.
struct Op {
    enum Kind { Sprite, Fill, Push, Pop, Text } kind;
    std::string path;
    engine::TextBlock block;
    Rect dest;
    float degrees = 0.0f;
    Vec2 pivot;
    Color color;
};

// Passes a frame on to the real renderer and keeps a list of what was asked.
class Tap : public engine::Renderer, public engine::TextRenderer {
public:
    explicit Tap(engine::SdlRenderer& inner) : inner_(inner) {}
    std::vector<Op> ops;

    Vec2 OutputSize() const override { return inner_.OutputSize(); }
    void Clear(const Color& c) override { inner_.Clear(c); }
    void DrawSprite(const engine::Sprite& s, const Rect& d, float deg, Vec2 p,
                    const Color& c) override {
        ops.push_back({Op::Sprite, s->path, {}, d, deg, p, c});
        inner_.DrawSprite(s, d, deg, p, c);
    }
    void FillRect(const Rect& d, const Color& c) override {
        ops.push_back({Op::Fill, {}, {}, d, 0, {}, c});
        inner_.FillRect(d, c);
    }
    void PushClip(const Rect& r) override {
        ops.push_back({Op::Push, {}, {}, r, 0, {}, {}});
        inner_.PushClip(r);
    }
    void PopClip() override {
        ops.push_back({Op::Pop, {}, {}, {}, 0, {}, {}});
        inner_.PopClip();
    }
    void DrawText(const engine::TextBlock& b, const Rect& d, float deg, Vec2 p,
                  const Color& c) override {
        ops.push_back({Op::Text, {}, b, d, deg, p, c});
        inner_.DrawText(b, d, deg, p, c);
    }

private:
    engine::SdlRenderer& inner_;
};

// A screen as the game draws it, with its caches warm: the gallery, or the main screen in the
// middle of a run with dots waiting (the quote screen tapped away).
struct EngineFrame {
    std::filesystem::path saveDir;
    std::unique_ptr<engine::headless::HeadlessSession> session;
    engine::App& app;
    std::unique_ptr<engine::SdlRenderer> renderer;

    static std::unique_ptr<engine::headless::HeadlessSession> Start(
        const std::string& scene, const std::filesystem::path& dir) {
        quillory::LaunchOptions options;
        options.saveDir = dir;
        options.seed = 1;
        options.width = kWidth;
        options.height = kHeight;
        options.scene = scene;
        auto session = quillory::StartHeadless(options, "2027-03-01T21:14:05");
        if (scene == "Standard") {
            auto& store = session->app().store();
            store.SetInt("firstTime", 1);
            store.SetInt("days", 9);
            store.SetInt("daysSinceLast", 3);
            store.SetInt("timesButtonPressed", 2);
            store.SetFloat("n", 3.0f);
            store.SetString("lastDay", "2027-03-01");
            session->Restart();
            session->Frames(80);
            auto& input = session->app().Service<engine::Input>();
            input.OnMouseButton(0, true, {540, 1500});
            session->Frame();
            input.OnMouseButton(0, false, {540, 1500});
            session->Frames(40);
        }
        return session;
    }

    EngineFrame(SDL_Renderer* sdl, const std::string& scene)
        : saveDir(std::filesystem::temp_directory_path() / ("quillory-draw-bench-" + scene)),
          session(Start(scene, saveDir)),
          app(session->app()) {
        app.log().SetEcho(false);
        renderer = std::make_unique<engine::SdlRenderer>(app, sdl);
        app.Service<engine::FrameView>().SetOutputSize(renderer->OutputSize());
        for (int i = 0; i < 3; ++i) {
            session->Frame();
            Draw();
        }
    }
    ~EngineFrame() {
        renderer.reset();
        session.reset();
        std::filesystem::remove_all(saveDir);
    }
    void Draw() { engine::DrawFrame(app, *renderer); }
    std::vector<Op> Record() {
        Tap tap(*renderer);
        engine::DrawFrame(app, tap);
        return std::move(tap.ops);
    }
};

// The same frame in plain SDL calls, from textures made before the clock starts.
class BareFrame {
public:
    BareFrame(SDL_Renderer* sdl, std::vector<Op> ops, engine::App& app)
        : sdl_(sdl), ops_(std::move(ops)) {
        auto& assets = app.Service<engine::Assets>();
        auto& fonts = app.Service<engine::Fonts>();
        for (const Op& op : ops_) {
            if (op.kind == Op::Sprite) {
                const auto key = std::make_tuple(op.path, Round(op.dest.w), Round(op.dest.h));
                if (sprites_.count(key)) continue;
                const auto sprite = assets.LoadSprite(op.path);
                const bool byWidth = op.dest.w / sprite->width >= op.dest.h / sprite->height;
                SDL_RWops* rw = SDL_RWFromFile(assets.Resolve(op.path)->c_str(), "rb");
                SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, byWidth ? Round(op.dest.w) : 0,
                                                     byWidth ? 0 : Round(op.dest.h));
                SDL_RWclose(rw);
                sprites_[key] = Make(s);
            } else if (op.kind == Op::Text) {
                SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
                    0, static_cast<int>(op.block.size.x), static_cast<int>(op.block.size.y), 32,
                    SDL_PIXELFORMAT_ARGB8888);
                SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
                for (const auto& run : op.block.runs) {
                    if (run.text.find_first_not_of(' ') == std::string::npos) continue;
                    SDL_Surface* g = TTF_RenderUTF8_Blended(
                        engine::TtfFontOf(fonts.Get(run.pixelSize, run.style)), run.text.c_str(),
                        SDL_Color{255, 255, 255, 255});
                    SDL_Rect at{Round(run.x), Round(run.top), g->w, g->h};
                    SDL_BlitSurface(g, nullptr, s, &at);
                    SDL_FreeSurface(g);
                }
                texts_.push_back(Make(s));
            }
        }
    }
    ~BareFrame() {
        for (auto& [key, t] : sprites_) SDL_DestroyTexture(t);
        for (auto t : texts_) SDL_DestroyTexture(t);
    }

    void Draw() {
        SDL_SetRenderDrawColor(sdl_, 0xFA, 0xF6, 0xF0, 255);
        SDL_RenderClear(sdl_);
        std::size_t text = 0;
        std::vector<SDL_Rect> clips;
        for (const Op& op : ops_) {
            switch (op.kind) {
                case Op::Sprite:
                    Copy(sprites_[std::make_tuple(op.path, Round(op.dest.w), Round(op.dest.h))],
                         op);
                    break;
                case Op::Text:
                    Copy(texts_[text++], op);
                    break;
                case Op::Fill: {
                    SDL_SetRenderDrawBlendMode(
                        sdl_, op.color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(sdl_, Channel(op.color.r), Channel(op.color.g),
                                           Channel(op.color.b), Channel(op.color.a));
                    const float x = std::round(op.dest.x);
                    const float y = std::round(op.dest.y);
                    const SDL_FRect r{x, y, std::round(op.dest.x + op.dest.w) - x,
                                      std::round(op.dest.y + op.dest.h) - y};
                    SDL_RenderFillRectF(sdl_, &r);
                    break;
                }
                case Op::Push: {
                    SDL_Rect r{static_cast<int>(std::floor(op.dest.x)),
                               static_cast<int>(std::floor(op.dest.y)), 0, 0};
                    r.w = static_cast<int>(std::ceil(op.dest.x + op.dest.w)) - r.x;
                    r.h = static_cast<int>(std::ceil(op.dest.y + op.dest.h)) - r.y;
                    if (!clips.empty()) SDL_IntersectRect(&clips.back(), &r, &r);
                    clips.push_back(r);
                    SDL_RenderSetClipRect(sdl_, &r);
                    break;
                }
                case Op::Pop:
                    clips.pop_back();
                    SDL_RenderSetClipRect(sdl_, clips.empty() ? nullptr : &clips.back());
                    break;
            }
        }
    }

private:
    static int Round(float v) { return static_cast<int>(std::lround(v)); }
    SDL_Texture* Make(SDL_Surface* s) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(sdl_, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    }
    void Copy(SDL_Texture* t, const Op& op) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        if (!(op.color == Color::White())) {
            SDL_SetTextureColorMod(t, Channel(op.color.r), Channel(op.color.g),
                                   Channel(op.color.b));
            SDL_SetTextureAlphaMod(t, Channel(op.color.a));
        }
        if (op.degrees != 0) {
            const SDL_FRect to{op.dest.x, op.dest.y, op.dest.w, op.dest.h};
            const SDL_FPoint c{op.pivot.x * op.dest.w, op.pivot.y * op.dest.h};
            SDL_RenderCopyExF(sdl_, t, nullptr, &to, op.degrees, &c, SDL_FLIP_NONE);
        } else if (std::fabs(w - op.dest.w) <= 1 && std::fabs(h - op.dest.h) <= 1) {
            const SDL_Rect to{Round(op.dest.x - (w - op.dest.w) / 2),
                              Round(op.dest.y - (h - op.dest.h) / 2), w, h};
            SDL_RenderCopy(sdl_, t, nullptr, &to);
        } else {
            const SDL_FRect to{op.dest.x, op.dest.y, op.dest.w, op.dest.h};
            SDL_RenderCopyF(sdl_, t, nullptr, &to);
        }
        if (!(op.color == Color::White())) {
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
        }
    }

    SDL_Renderer* sdl_;
    std::vector<Op> ops_;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> sprites_;
    std::vector<SDL_Texture*> texts_;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Engine and bare frames in turn, each finished (flushed, and read back on the GPU) before
// the clock stops.
void Compare(benchmark::State& state, SDL_Renderer* sdl, bool readBack, const std::string& scene) {
    EngineFrame engineFrame(sdl, scene);
    BareFrame bare(sdl, engineFrame.Record(), engineFrame.app);
    auto finish = [&] {
        SDL_RenderFlush(sdl);
        if (readBack) {
            Uint32 pixel = 0;
            const SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        }
    };
    std::vector<double> engineTimes;
    std::vector<double> bareTimes;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engineFrame.Draw();
        finish();
        const auto t1 = Clock::now();
        bare.Draw();
        finish();
        const auto t2 = Clock::now();
        engineTimes.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        bareTimes.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double e = Median(engineTimes);
    const double b = Median(bareTimes);
    state.counters["engine_ms"] = e;
    state.counters["bare_ms"] = b;
    state.counters["ratio"] = b > 0 ? e / b : 0.0;
}

void BM_Software(benchmark::State& state, const std::string& scene) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Compare(state, sdl, false, scene);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

void BM_OpenGL(benchmark::State& state, const std::string& scene) {
    if (SDL_VideoInit("offscreen") != 0) {
        state.SkipWithError(("no offscreen video driver: " + std::string(SDL_GetError())).c_str());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("draw_bench", 0, 0, kWidth, kHeight,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdl) {
        state.SkipWithError(("no accelerated renderer: " + std::string(SDL_GetError())).c_str());
    } else {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(sdl, &info);
        state.SetLabel(info.name);
        Compare(state, sdl, true, scene);
        SDL_DestroyRenderer(sdl);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

void BM_TextLayoutCacheHit(benchmark::State& state) {
    engine::App::Config config;
    config.platform = engine::UseDesktopServices;  // the desktop's fonts, as the game measures
    engine::App app{std::move(config)};
    auto& text = app.Service<engine::TextEngine>();
    engine::TextRequest request;
    // As long as the longest quotation, with its size tags.
    request.text =
        "<size=60>Adopt the pace of nature: her secret is patience.\n </size><size=60>Every "
        "day is a small step, and the small steps add up.\n </size><size=60>Wait, and the "
        "thing you wait for grows.</size>\n<size=40>A gardener who has seen many springs</size>";
    request.fontSize = 48;
    request.scale = 0.5f;
    request.wrapWidth = 900;
    text.Layout(request);
    for (auto _ : state) benchmark::DoNotOptimize(text.Layout(request).get());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Software, gallery, std::string("ui-gallery"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_OpenGL, gallery, std::string("ui-gallery"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Software, main_screen, std::string("Standard"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_OpenGL, main_screen, std::string("Standard"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_TextLayoutCacheHit);
BENCHMARK_MAIN();
