// The Quillory in a browser: the page loads this with its assets (and the font, under
// fonts/) preloaded under /assets, the save folder on IndexedDB under /save.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include "engine/calendar/clock.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/web/web_loop.h"
#include "game/launch.h"

namespace {

// Everything lives as long as the page: the browser owns the loop, so nothing here is on a
// stack that returns.
struct WebGame {
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<engine::WebLoop> loop;
};
WebGame* game = nullptr;

bool QueryFlag(const char* name) {
    return EM_ASM_INT(
               { return new URLSearchParams(location.search).has(UTF8ToString($0)) ? 1 : 0; },
               name) != 0;
}

void Start() {
    engine::WindowOptions options;
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    options.width = cssWidth >= 64.0 ? static_cast<int>(cssWidth) : 412;
    options.height = cssHeight >= 64.0 ? static_cast<int>(cssHeight) : 915;
    // The browser paces the frames; a swap interval would try to take over its main loop.
    options.vsync = false;
    engine::Log windowLog;
    std::string error;
    game->window = engine::SdlWindow::Open(options, windowLog, error);
    if (!game->window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return;
    }
    quillory::LaunchOptions launch;
    launch.saveDir = "/save";
    launch.assetRoots = {"/assets"};
    engine::SdlWindow& shown = *game->window;
    launch.platformBackend = [&shown](engine::App& app) {
        return std::make_unique<engine::WebBackend>(app, shown);
    };
    engine::AppSeed seed;
    seed.platform = engine::UseWebServices;
    seed.clock = std::make_unique<engine::SystemClock>(engine::ClockOffset{});
    game->app = quillory::MakeApp(launch, std::move(seed));
    game->loop =
        std::make_unique<engine::WebLoop>(*game->app, *game->window, [](SDL_Renderer* sdl) {
            if (!game->renderer || game->renderer->sdl() != sdl)
                game->renderer = std::make_unique<engine::SdlRenderer>(*game->app, sdl);
            engine::DrawFrame(*game->app, *game->renderer);
        });
    game->loop->Start(QueryFlag("timer"));
}

engine::GameObject* Find(const std::string& name) {
    engine::GameObject* found = nullptr;
    game->app->ForEachObject(
        [&](engine::GameObject& o) {
            if (!found && o.name() == name && o.activeInHierarchy()) found = &o;
        },
        true);
    return found;
}

}  // namespace

// What the page's test mode asks about the running game, answered in one line of text:
//   "active NAME"  -> "true" | "false"        "pref KEY" -> the saved value under KEY
//   "point NAME"   -> "X Y", the centre of that object in CSS pixels of the canvas
//   "text NAME[/N]" -> the text of that object (or of its child number N)
//   "focus"        -> the name of the object in the keyboard's ring, or "none"
extern "C" EMSCRIPTEN_KEEPALIVE const char* quillory_web_query(const char* question) {
    static std::string answer;
    answer.clear();
    if (!game || !game->app) return "not started";
    const std::string q = question ? question : "";
    const auto space = q.find(' ');
    const std::string verb = q.substr(0, space);
    const std::string arg = space == std::string::npos ? "" : q.substr(space + 1);
    if (verb == "active") {
        answer = Find(arg) ? "true" : "false";
    } else if (verb == "pref") {
        for (const auto& [key, value] : game->app->store().Snapshot()) {
            if (key != arg) continue;
            if (const auto* text = std::get_if<std::string>(&value)) {
                answer = *text;
            } else if (const auto* whole = std::get_if<std::int32_t>(&value)) {
                answer = std::to_string(*whole);
            } else {
                answer = std::to_string(std::get<float>(value));
            }
        }
    } else if (verb == "text") {
        // "text NAME" or "text NAME/CHILD", the child by its number.
        const auto slash = arg.find('/');
        engine::GameObject* object = Find(arg.substr(0, slash));
        if (object && slash != std::string::npos) {
            const int child = std::atoi(arg.c_str() + slash + 1);
            object = child >= 0 && static_cast<std::size_t>(child) < object->children().size()
                         ? object->GetChild(child)
                         : nullptr;
        }
        auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
        if (!label) return "none";
        answer = label->text;
    } else if (verb == "focus") {
        const auto* focus = game->app->FindObjectOfType<engine::KeyboardFocus>();
        const engine::GameObject* ringed = focus ? focus->focused() : nullptr;
        answer = ringed ? ringed->name() : "none";
    } else if (verb == "point") {
        engine::GameObject* object = Find(arg);
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
        if (!canvas) return "none";
        const engine::Rect r = rect->CanvasRect();
        const engine::Vec2 pixels = canvas->CanvasToPixels({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        const engine::Vec2 window = game->window->windowSize();
        const engine::Vec2 output = game->window->outputSize();
        answer = std::to_string(static_cast<int>(pixels.x * window.x / output.x)) + " " +
                 std::to_string(static_cast<int>(pixels.y * window.y / output.y));
    } else {
        answer = "unknown question";
    }
    return answer.c_str();
}

// The page's visibility changed (another tab, the phone's home screen, the tab closing).
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_web_hidden(int hidden) {
    if (game && game->loop) game->loop->SetHidden(hidden != 0);
}

// The browser's back button, caught by the page: the game's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_web_back() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&event);
}

int main() {
    game = new WebGame;
    // Two tabs on one save would each write their own game over the other's.
    engine::HoldTheSave([] { engine::MountPersistentFolder("/save", Start); });
    return 0;
}
