#include "engine/web/web_loop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/platform/input.h"
#include "engine/platform/language_names.h"
#include "engine/platform/screen_reader.h"
#include "engine/platform/text.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_fonts.h"
#include "engine/sdl/sdl_images.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_pictures.h"
#include "engine/store/store.h"
#include "engine/web/web_files.h"
#include "engine/web/web_mixer.h"
#include "engine/web/web_notifications.h"
#include "engine/web/web_screen_reader.h"

namespace engine {

namespace {

std::function<void()>& FolderReady() {
    static std::function<void()> ready;
    return ready;
}

std::function<void()>& SaveHeld() {
    static std::function<void()> held;
    return held;
}

}  // namespace

}  // namespace engine

// Called by the page's script when IndexedDB has filled the save folder.
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_web_folder_ready() {
    auto ready = std::move(engine::FolderReady());
    engine::FolderReady() = nullptr;
    if (ready) ready();
}

// Called by the page's script when this tab holds the lock on the save.
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_web_save_held() {
    auto held = std::move(engine::SaveHeld());
    engine::SaveHeld() = nullptr;
    if (held) held();
}

// clang-format off
// The lock is asked for and kept as long as the page lives (a promise that never settles);
// only when it has not come within a moment (a reload's old page is still letting it go)
// does the page say that another tab has the game.
EM_JS(void, quillory_js_hold_save, (), {
    var started = false;
    var start = function () {
        if (started) return;
        started = true;
        clearTimeout(waiting);
        if (window.quilloryOtherTab) window.quilloryOtherTab(false);
        Module._quillory_web_save_held();
    };
    var waiting = setTimeout(function () {
        if (window.quilloryOtherTab) window.quilloryOtherTab(true);
    }, 600);
    if (!navigator.locks || !navigator.locks.request) {
        start();
        return;
    }
    try {
        navigator.locks.request("quillory-save", function () {
            start();
            return new Promise(function () {});
        }).catch(function (e) {
            console.warn("quillory: no lock on the save: " + e);
            start();
        });
    } catch (e) {
        console.warn("quillory: no lock on the save: " + e);
        start();
    }
});

// Shares through the browser's dialog; 0 where the browser has none for this text. The
// player closing the dialog is no failure.
EM_JS(int, quillory_js_share, (const char* subject, const char* text), {
    if (!navigator.share) return 0;
    var data = { title: UTF8ToString(subject), text: UTF8ToString(text) };
    try {
        if (navigator.canShare && !navigator.canShare(data)) return 0;
        navigator.share(data).catch(function (e) {
            if (!e || e.name !== "AbortError") console.warn("quillory: sharing failed: " + e);
        });
        return 1;
    } catch (e) {
        console.warn("quillory: sharing failed: " + e);
        return 0;
    }
});
// clang-format on

// Typed text and editing keys from the page's own text field: a phone's on-screen keyboard
// opens only for a focused field of the page, never for the canvas.
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_web_text(const char* text) {
    const std::string all = text ? text : "";
    // SDL's text event holds a few bytes: longer text (a paste) goes in pieces, whole
    // characters each.
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = std::min(all.size(), start + SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
        while (end < all.size() && end > start + 1 &&
               (static_cast<unsigned char>(all[end]) & 0xC0) == 0x80)
            --end;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        all.copy(event.text.text, end - start, start);
        SDL_PushEvent(&event);
        start = end;
    }
}

// 1: backspace, 2: enter.
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_web_key(int key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = key == 1 ? SDL_SCANCODE_BACKSPACE : SDL_SCANCODE_RETURN;
    SDL_PushEvent(&event);
}

namespace engine {

ScreenInfo WebBackend::Screen() const {
    const Vec2 size = window_.outputSize();
    // A phone browser's CSS pixel is about 1/160 inch: its device pixel ratio says the density.
    const float dpi = 160.0f * static_cast<float>(emscripten_get_device_pixel_ratio());
    return {static_cast<int>(size.x), static_cast<int>(size.y), dpi};
}

std::string WebBackend::DeviceLanguage() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "English";
    std::string name = LanguageNameForLocale(locales[0].language ? locales[0].language : "");
    SDL_free(locales);
    return name;
}

std::optional<bool> WebBackend::SystemReducedMotion() const {
    return emscripten_run_script_int(
               "(window.matchMedia && "
               "window.matchMedia('(prefers-reduced-motion: reduce)').matches) ? 1 : 0") != 0;
}

void WebBackend::Vibrate(int milliseconds) {
    EM_ASM(
        {
            if (navigator.vibrate) navigator.vibrate($0);
        },
        milliseconds);
}

OfferedFile WebBackend::OfferFile(const std::filesystem::path&, const std::string& name,
                                  const std::string& content) {
    return OfferDownload(name, content);
}

OfferedFile WebBackend::OfferPicture(const std::filesystem::path&, const std::string& name,
                                     const std::string& png) {
    return SharePictureOrDownload(name, png);
}

void WebBackend::PickFile(const std::filesystem::path&, const std::string&, std::uintmax_t maxBytes,
                          std::function<void(PickedFile)> done) {
    PickUpload(maxBytes, std::move(done));
}

bool WebBackend::OpenUrl(const std::string& url) {
    // window.open with "noopener": the opened page gets no handle on the game's.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return true;
}

void WebBackend::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        app_.log().Warning(std::string("could not copy to the clipboard: ") + SDL_GetError());
}

ShareResult WebBackend::Share(const std::string& subject, const std::string& text) {
    return quillory_js_share(subject.c_str(), text.c_str()) != 0 ? ShareResult::Opened
                                                                 : ShareResult::GameSheet;
}

void WebBackend::MoveToBackground() {
    // The page keeps one history entry of its own so that the browser's back reaches the game
    // as the back key; leaving is going back past it.
    EM_ASM({
        if (window.quilloryLeave) window.quilloryLeave();
    });
}

WebLoop::WebLoop(App& app, SdlWindow& window, DrawFn draw)
    : app_(app),
      window_(window),
      input_(app.Service<Input>()),
      platform_(app.Service<Platform>()),
      draw_(std::move(draw)) {
    SDL_StopTextInput();
    syncedWrites_ = app_.store().writes();
}

WebLoop::~WebLoop() = default;

namespace {

void StepLoop(void* loop) {
    static_cast<WebLoop*>(loop)->Step();
}

const char* FlushOnUnload(int, const void*, void* loop) {
    static_cast<WebLoop*>(loop)->FlushNow();
    return nullptr;  // no "leave this page?" question
}

}  // namespace

void WebLoop::Start(bool timer) {
    emscripten_set_beforeunload_callback(this, FlushOnUnload);
    emscripten_set_main_loop_arg(StepLoop, this, 0, 0);
    if (timer) emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 16);
}

void WebLoop::Step() {
    if (ended_) return;
    const PixelMapping mapping{window_.windowSize(), window_.outputSize()};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!FeedInputEvent(input_, event, mapping)) HandleEvent(event);
    }
    if (wantBackground_) SetBackground(*wantBackground_);
    wantBackground_.reset();
    SyncTextInput();
    if (!backgrounded_) {
        DeliverPickedFile();
        input_.BeginFrame();
        app_.Frame(TakeFrameTime());
        if (platform_.quitRequested()) {
            ended_ = true;
            app_.Quit();
            SyncStorage();
            emscripten_cancel_main_loop();
            return;
        }
        SDL_Renderer* renderer = window_.renderer();
        if (draw_) draw_(renderer);
        SDL_RenderPresent(renderer);
        if (framesPresented_++ == 0)
            EM_ASM({
                if (window.quilloryFirstFrame) window.quilloryFirstFrame();
            });
    }
    SyncStorage();
}

void WebLoop::FlushNow() {
    app_.store().Flush();
    SyncStorage();
}

void WebLoop::SetHidden(bool hidden) {
    SetBackground(hidden);
    SyncStorage();
}

void WebLoop::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    // SDL reports a hidden tab (the page's visibility) as a hidden window.
    switch (event.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            wantBackground_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            wantBackground_ = false;
            break;
        default:
            break;
    }
}

void WebLoop::SetBackground(bool background) {
    if (backgrounded_ == background) return;
    backgrounded_ = background;
    app_.Pause(background);  // pausing flushes the store
    if (!background) lastFrame_ = 0;
}

void WebLoop::SyncTextInput() {
    if (!FollowTextInput(input_, textInput_)) return;
    // The page focuses its text field (the phone's keyboard opens) or lets it go.
    EM_ASM(
        {
            if (window.quilloryKeyboard) window.quilloryKeyboard($0 != 0);
        },
        textInput_ ? 1 : 0);
}

void WebLoop::SyncStorage() {
    const int writes = app_.store().writes();
    if (writes == syncedWrites_) return;
    syncedWrites_ = writes;
    // One sync at a time; a write during one is synced by the next.
    EM_ASM({
        if (Module.quillorySyncing) {
            Module.quilloryResync = true;
            return;
        }
        Module.quillorySyncing = true;
        var again = function() {
            FS.syncfs(
                false, function(error) {
                    if (error) console.warn("quillory: saving to IndexedDB failed: " + error);
                    if (Module.quilloryResync) {
                        Module.quilloryResync = false;
                        again();
                    } else {
                        Module.quillorySyncing = false;
                    }
                });
        };
        again();
    });
}

float WebLoop::TakeFrameTime() {
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = 1.0f / 60.0f;
    if (lastFrame_ != 0)
        dt = static_cast<float>(static_cast<double>(now - lastFrame_) /
                                static_cast<double>(SDL_GetPerformanceFrequency()));
    lastFrame_ = now;
    return std::clamp(dt, 0.0f, 0.1f);
}

void UseWebServices(App& app) {
    app.Service<Assets>().SetImageDecoder(std::make_unique<SdlImageDecoder>());
    app.Service<Fonts>().SetBackend(std::make_unique<SdlFontBackend>());
    app.Service<Audio>().SetOutput(MakeSdlAudioOutput(WebMixer));
    app.Service<Pictures>().SetRenderer(std::make_unique<SdlPictureRenderer>(app));
    app.Service<Notifications>().SetBackend(std::make_unique<WebNotifications>());
    // A browser gives no word of a screen reader running: the page always keeps its view.
    auto& reader = app.Service<ScreenReader>();
    reader.SetBackend(std::make_unique<WebScreenReader>(reader));
}

void HoldTheSave(std::function<void()> held) {
    SaveHeld() = std::move(held);
    quillory_js_hold_save();
}

void MountPersistentFolder(const std::string& dir, std::function<void()> done) {
    FolderReady() = std::move(done);
    EM_ASM(
        {
            var dir = UTF8ToString($0);
            try {
                FS.mkdirTree(dir);
                FS.mount(IDBFS, {}, dir);
            } catch (e) {
                console.warn("quillory: no persistent storage: " + e);
                Module._quillory_web_folder_ready();
                return;
            }
            FS.syncfs(
                true, function(error) {
                    if (error) console.warn("quillory: reading IndexedDB failed: " + error);
                    Module._quillory_web_folder_ready();
                });
        },
        dir.c_str());
}

}  // namespace engine
