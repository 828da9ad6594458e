/*
 * Drives the desktop main loop and its SDL window by hand and checks what each round does to the
 * app's frames, pauses, input, services and exit status. The fixture loads a scene with a probe
 * component, and a test then sets its options, opens window and loop, queues events and calls
 * Step, whose result says whether the loop goes on. Effects are read from the frame count, the
 * draw counter, the probe and the app's event lines. Options have to be set before Open, because
 * window and loop are built from them there. The last two tests do without the fixture, since
 * there no window may open.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/app.h"
#include "engine/desktop/desktop_loop.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/sdl/sdl_window.h"
#include "tests/engine/desktop_app.h"
#include "tests/engine/scoped_env.h"

using engine::App;
using engine::DesktopLoop;
using engine::Input;
using engine::Platform;
using engine::SdlWindow;
using engine::WindowOptions;

namespace {

// Counts the app's life-cycle calls it sees.
class LifeCycleProbe : public engine::Component {
public:
    // The conditional yields the counter itself, not a copy, so one increment serves both
    // directions of the call.
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
    void OnApplicationQuit() override { ++quits; }
    int pauses = 0, resumes = 0, quits = 0;
};

// Asks for frames at the target rate while it moves, and for one frame later when told.
class Mover : public engine::Component {
public:
    bool moving = true;
    // Seconds from the current Update. While it is positive each Update asks again, so a test that
    // wants a single wake-up sets it back to zero after one frame.
    double wakeIn = 0.0;
    void Update() override {
        // The request holds for one frame and is renewed here. Once moving is false it lapses, and
        // the loop comes to rest after the frame in which nobody asked.
        if (moving) app().KeepFrames();
        if (wakeIn > 0.0) app().WakeIn(wakeIn);
    }
};

// A window on SDL's dummy video driver (the tests run with SDL_VIDEODRIVER=dummy): a real
// window and software renderer, no screen. Events are pushed into SDL's queue as a window
// system would.
struct DesktopFixture : ::testing::Test {
    // Members are destroyed in reverse order: the loop goes first, then the window, then the app
    // they were both built on. Keep this order of declaration.
    App app{engine::DesktopTestConfig()};
    WindowOptions options;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<DesktopLoop> loop;
    // Owned by the scene. It is filled in when the scene is built in SetUp, so it can be used from
    // the start of a test body.
    LifeCycleProbe* probe = nullptr;
    int draws = 0;

    void SetUp() override {
        app.log().SetEcho(false);
        app.RegisterScene("Main", [&](engine::Scene& scene) {
            probe = &scene.CreateRoot("Probe").AddComponent<LifeCycleProbe>();
        });
        app.LoadSceneNow("Main");
    }
    // Kept out of SetUp so that a test can change the options first. It has to stay a void
    // function, because a failing ASSERT returns without a value.
    void Open() {
        std::string error;
        window = SdlWindow::Open(options, app.log(), error);
        ASSERT_TRUE(window) << error;
        loop =
            std::make_unique<DesktopLoop>(app, *window, options, [&](SDL_Renderer*) { ++draws; });
    }
    // Takes the event by value because SDL wants a pointer it may write through. SDL copies it
    // into its queue and returns 1 only if it was really added; 0 means an event filter dropped
    // it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        Push(e);
    }
    static void PushMouse(bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 10;
        e.button.y = 20;
        Push(e);
    }
    Input& input() { return app.Service<Input>(); }
};

}  // namespace

TEST_F(DesktopFixture, OpensAPortraitWindowWithTheTitle) {
    options.title = "Quill test";
    Open();
    EXPECT_STREQ(SDL_GetWindowTitle(window->window()), "Quill test");
    // The test sets no size, so this is the default one, in the portrait ratio 9:16.
    EXPECT_EQ(window->outputSize(), (engine::Vec2{540, 960}));
    EXPECT_TRUE(SDL_GetWindowFlags(window->window()) & SDL_WINDOW_RESIZABLE);
}

// Both events are queued before the first Step. Handled in a single frame they would blur into
// one, so the release has to show up in a later frame than the press.
TEST_F(DesktopFixture, PressAndReleaseBetweenFramesGiveOneDownThenOneUp) {
    Open();
    PushMouse(true);
    PushMouse(false);
    int downs = 0, ups = 0;
    for (int step = 0; step < 3; ++step) {
        const auto frames = app.time().frameCount;
        ASSERT_TRUE(loop->Step());
        // Without a new frame the button flags still hold the previous frame's answer, and adding
        // them again would count one press twice.
        if (app.time().frameCount == frames) continue;  // at rest: no frame, nothing new
        downs += input().GetMouseButtonDown(0);
        ups += input().GetMouseButtonUp(0);
        if (step == 0) {
            EXPECT_TRUE(input().GetMouseButtonDown(0));
            EXPECT_EQ(input().mousePosition(), (engine::Vec2{10, 20}));
        }
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(DesktopFixture, FramesComeWhileSomethingMovesAndAtRestOnlyForEventsAndDueMoments) {
    Open();
    auto& mover = app.Find("Probe")->AddComponent<Mover>();
    ASSERT_TRUE(loop->Step());  // the first frame starts it
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop->Step());
    // One starting frame and three more. Each of them was drawn and presented once, so the three
    // counters agree.
    EXPECT_EQ(app.time().frameCount, 4u);
    EXPECT_EQ(draws, 4);
    EXPECT_EQ(loop->framesPresented(), 4u);
    EXPECT_TRUE(loop->moving());
    EXPECT_GT(app.time().deltaTime, 0.0f);
    EXPECT_LE(app.time().deltaTime, options.maxFrameTime);

    mover.moving = false;
    // This frame still comes because the Update before it asked for one. Its own Update no longer
    // asks, so the count stops at 5.
    ASSERT_TRUE(loop->Step());  // the frame in which it stops
    EXPECT_FALSE(loop->moving());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop->Step());
    EXPECT_EQ(app.time().frameCount, 5u) << "nothing moves, nothing is due: no frames";
    EXPECT_EQ(draws, 5);

    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);  // an event may change what is seen
    ASSERT_TRUE(loop->Step());
    EXPECT_EQ(app.time().frameCount, 6u);
    EXPECT_EQ(draws, 6);

    // Something falls due in 0.2 s: the loop waits for it, and the frame after the rest is an
    // ordinary one while game time has moved on by the rest.
    mover.wakeIn = 0.2;
    // The loop is at rest, so it takes an event to get the frame whose Update asks for the
    // wake-up.
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    ASSERT_TRUE(loop->Step());
    // Cleared before the due frame runs, or that frame's Update would ask for yet another one.
    mover.wakeIn = 0.0;
    const double before = app.time().time;
    const Uint64 start = SDL_GetTicks64();
    // Step does not sleep: called too early it returns true without a frame. The sleeping is done
    // by Wait.
    ASSERT_TRUE(loop->Step());
    EXPECT_EQ(app.time().frameCount, 7u) << "not due yet";
    loop->Wait();
    ASSERT_TRUE(loop->Step());
    EXPECT_EQ(app.time().frameCount, 8u);
    // The clock was read shortly after the wake-up was asked for, so a little less than 200 ms may
    // be left. The upper bound catches a wait that sleeps past the due moment.
    EXPECT_GE(SDL_GetTicks64() - start, 190u);
    EXPECT_LT(SDL_GetTicks64() - start, 1000u);
    EXPECT_GE(app.time().time - before, 0.19);
    EXPECT_FLOAT_EQ(app.time().deltaTime, 1.0f / 60.0f);
}

TEST_F(DesktopFixture, TheTargetFrameRatePacesTheLoopWhenTheDisplayDoesNot) {
    // With vsync off, presenting does not hold the loop back, which leaves the target rate as the
    // thing that paces it.
    options.vsync = false;
    Open();
    app.Find("Probe")->AddComponent<Mover>();
    app.time().targetFrameRate = 20;
    const Uint64 start = SDL_GetTicks64();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(loop->Step());
        loop->Wait();
    }
    // At 20 frames a second a frame lasts 50 ms. Five rounds span at least four whole intervals,
    // 200 ms, less 10 ms of tolerance.
    EXPECT_GE(SDL_GetTicks64() - start, 190u);
    EXPECT_GE(app.time().deltaTime, 0.045f);
    EXPECT_EQ(app.time().frameCount, 5u);
}

TEST_F(DesktopFixture, TheWindowIconComesFromAPictureFile) {
    // The process id keeps test processes running side by side out of each other's directory.
    const auto dir =
        std::filesystem::temp_directory_path() / ("quillory-icon-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // window reads the file.
    std::ofstream(dir / "icon.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
           R"(<circle cx="5" cy="5" r="4" fill="#d98c5f"/></svg>)";
    SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(square, (dir / "icon.png").string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(square);
    struct Case {
        std::string path;
        bool warns;
    };
    for (const Case& c :
         {Case{(dir / "icon.svg").string(), false}, Case{(dir / "icon.png").string(), false},
          Case{(dir / "missing.svg").string(), true}}) {
        SCOPED_TRACE(c.path);
        options.iconPath = c.path;
        // Counts the lines of any kind logged so far. The log grows from case to case, so each
        // case searches only what came after this point.
        const auto warningsBefore = app.events().lines().size();
        std::string error;
        // A missing picture must not keep the window from opening; it costs a warning and nothing
        // more. The window is not kept, so it is closed again before the next case.
        ASSERT_TRUE(SdlWindow::Open(options, app.log(), error)) << error;
        const auto& lines = app.events().lines();
        const bool warned = std::any_of(
            lines.begin() + static_cast<long>(warningsBefore), lines.end(),
            [](const std::string& l) { return l.rfind("warning: no window icon", 0) == 0; });
        EXPECT_EQ(warned, c.warns);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(DesktopFixture, MinimisingPausesTheGameAndRestoringResumesIt) {
    Open();
    ASSERT_TRUE(loop->Step());
    struct Case {
        SDL_WindowEventID event;
        bool paused;
    };
    // Losing the focus leaves the game running: the window is still in sight.
    const Case cases[] = {{SDL_WINDOWEVENT_FOCUS_LOST, false},  {SDL_WINDOWEVENT_MINIMIZED, true},
                          {SDL_WINDOWEVENT_FOCUS_GAINED, true}, {SDL_WINDOWEVENT_RESTORED, false},
                          {SDL_WINDOWEVENT_HIDDEN, true},       {SDL_WINDOWEVENT_SHOWN, false}};
    // The rows form one sequence, each starting from the state the last one left. Gaining the
    // focus therefore still expects a pause, as the window is minimised at that point. Minimised
    // and hidden make the two pauses, restored and shown the two resumes.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.event));
        const auto frames = app.time().frameCount;
        PushWindowEvent(c.event);
        ASSERT_TRUE(loop->Step());
        EXPECT_EQ(app.paused(), c.paused);
        EXPECT_EQ(loop->backgrounded(), c.paused);
        // A paused step runs no frame at all, while the step that resumes already runs one.
        EXPECT_EQ(app.time().frameCount, frames + (c.paused ? 0u : 1u));
    }
    EXPECT_EQ(probe->pauses, 2);
    EXPECT_EQ(probe->resumes, 2);
}

TEST_F(DesktopFixture, APhoneSendingTheAppToTheBackgroundPausesIt) {
    Open();
    SDL_Event e{};
    // Phones report this through SDL's application events instead of window events, and both have
    // to lead to the same pause.
    e.type = SDL_APP_WILLENTERBACKGROUND;
    Push(e);
    ASSERT_TRUE(loop->Step());
    EXPECT_TRUE(app.paused());
    e.type = SDL_APP_DIDENTERFOREGROUND;
    Push(e);
    ASSERT_TRUE(loop->Step());
    EXPECT_FALSE(app.paused());
}

TEST_F(DesktopFixture, AQuitEventEndsTheLoopAfterTellingTheGame) {
    Open();
    ASSERT_TRUE(loop->Step());
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    EXPECT_FALSE(loop->Step());
    EXPECT_EQ(probe->quits, 1);
    // Stepping a loop that has ended keeps returning false and must not tell the game a second
    // time.
    EXPECT_FALSE(loop->Step());
    EXPECT_EQ(probe->quits, 1);
}

TEST_F(DesktopFixture, TheGameAskingToQuitEndsTheLoopBeforeDrawing) {
    Open();
    // The system runs inside the frame, so the request arrives with the frame under way, and the
    // step has to end without reaching the draw callback.
    app.AddSystem(engine::Phase::Input, [&] { app.Service<Platform>().Quit(); });
    EXPECT_FALSE(loop->Step());
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(probe->quits, 1);
}

TEST_F(DesktopFixture, ExitAfterFirstFrameStopsRightAfterThePresent) {
    options.exitAfterFirstFrame = true;
    Open();
    // False here means the loop is done, not that the frame was lost: it has been drawn and
    // presented.
    EXPECT_FALSE(loop->Step());
    EXPECT_EQ(loop->framesPresented(), 1u);
    EXPECT_EQ(draws, 1);
}

TEST_F(DesktopFixture, TypedTextIsAskedForOnlyWhileAnInputFieldWantsIt) {
    Open();
    ASSERT_TRUE(loop->Step());
    // SDL2 starts with text input switched on where there is no on-screen keyboard, so it has to
    // be turned off explicitly for this to hold.
    EXPECT_FALSE(SDL_IsTextInputActive());
    input().SetTextInputActive(true);
    ASSERT_TRUE(loop->Step());
    EXPECT_TRUE(SDL_IsTextInputActive());
    input().SetTextInputActive(false);
    ASSERT_TRUE(loop->Step());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(DesktopFixture, ThePlatformServicesAreTheWindowsWhileTheLoopLives) {
    options.dpi = 320.0f;
    Open();
    auto& platform = app.Service<Platform>();
    const auto screen = platform.screen();
    EXPECT_EQ(screen.width, 540);
    EXPECT_EQ(screen.height, 960);
    EXPECT_FLOAT_EQ(screen.dpi, 320.0f);
    // SDL's dummy driver cannot minimise; what shows is that the request went to the window,
    // not to the recording backend's log.
    const auto& events = app.events().lines();
    platform.MoveToBackground();
    EXPECT_EQ(std::count(events.begin(), events.end(), "background"), 0);
    // Ending the loop gives the service back to the recording backend. The reference taken above
    // stays valid, and the same call now leaves a line in the log.
    loop.reset();
    platform.MoveToBackground();
    EXPECT_EQ(std::count(events.begin(), events.end(), "background"), 1);
}

TEST_F(DesktopFixture, APortraitWindowDraggedWideSnapsBackToPortrait) {
    Open();
    auto& platform = app.Service<Platform>();
    SDL_SetWindowSize(window->window(), 1200, 800);
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    ASSERT_TRUE(loop->Step());
    int w = 0, h = 0;
    SDL_GetWindowSize(window->window(), &w, &h);
    // The height is kept and the width follows from the portrait ratio: 800 * 9 / 16 = 450.
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 800);

    // With rotation allowed there is no ratio to enforce, so the wide size stays.
    platform.SetOrientation(engine::Orientation::AutoRotation);
    SDL_SetWindowSize(window->window(), 1200, 800);
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    ASSERT_TRUE(loop->Step());
    SDL_GetWindowSize(window->window(), &w, &h);
    EXPECT_EQ(w, 1200);
}

TEST_F(DesktopFixture, TheDeviceLanguageComesFromTheUsersLocale) {
    Open();
    struct Case {
        const char *lcAll, *lcMessages, *lang, *language, *name;
    };
    // The rows show the precedence: LC_ALL beats LANG, an empty LC_ALL is passed over for
    // LC_MESSAGES, and with LANG at the C locale the first entry of the LANGUAGE list decides.
    const Case cases[] = {
        {nullptr, nullptr, "fr_CA.UTF-8", nullptr, "French"},
        {"de_DE.UTF-8", nullptr, "C.UTF-8", nullptr, "German"},
        {"", "fr_FR.UTF-8", "de_DE.UTF-8", nullptr, "French"},
        {nullptr, nullptr, "C.UTF-8", "de:en", "German"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The variables are set after the window was opened, so the language has to be read from
        // the environment at the call and not remembered from Open.
        ScopedEnv lcAll("LC_ALL", c.lcAll), lcMessages("LC_MESSAGES", c.lcMessages),
            lang("LANG", c.lang), language("LANGUAGE", c.language);
        EXPECT_EQ(app.Service<Platform>().deviceLanguage(), c.name);
    }
    app.Service<Platform>().OverrideDeviceLanguage("German");
    // French in the environment would win if the override did not come first.
    ScopedEnv lang("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(app.Service<Platform>().deviceLanguage(), "German");
}

TEST_F(DesktopFixture, ALinkWithoutTheDesktopsOpenerIsNotOpened) {
    Open();
    auto& platform = app.Service<Platform>();
    // A desktop has no store app: the game opens web pages instead.
    EXPECT_FALSE(platform.opensStoreLinks());
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("quillory-no-opener-" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    {
        // With an empty directory as the whole search path the opener program cannot be found, so
        // the call fails and no browser starts during the test.
        ScopedEnv path("PATH", empty.c_str());
        EXPECT_FALSE(platform.OpenUrl("https://example.org/"));
    }
    std::filesystem::remove_all(empty);
}

TEST(DesktopNoDisplay, SaysSoInOneLineAndExitsWithItsOwnStatus) {
    // Override priority is needed: a hint of normal priority would lose to the SDL_VIDEODRIVER
    // variable the tests run with.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    App app{engine::DesktopTestConfig()};
    std::string error;
    EXPECT_FALSE(SdlWindow::Open(WindowOptions{}, app.log(), error));
    EXPECT_EQ(error.rfind("The Quillory needs a display: ", 0), 0u) << error;
    EXPECT_NE(error.find("(set DISPLAY or use --headless)"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    testing::internal::CaptureStderr();
    // The empty draw callback is never called, because no window opens. The message printed must
    // be the one Open gave, plus a line end.
    const int status = engine::RunDesktop(app, WindowOptions{}, {});
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, engine::kNoDisplayExitCode);
    EXPECT_EQ(printed, error + "\n");
    // Lets the environment choose the driver again for tests that run later in this process.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST(DesktopNoDisplay, AnInvisibleFallbackDriverCountsAsNoDisplay) {
    // With a window system present a real window would open and the expected failure could not
    // occur.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "a window system is present";
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // variable is removed.
    const std::string saved = driver ? driver : "";
    // Leaves the choice of driver to SDL, which may then settle on one that shows nothing. Open
    // has to treat that as a failure too.
    unsetenv("SDL_VIDEODRIVER");
    App app{engine::DesktopTestConfig()};
    std::string error;
    EXPECT_FALSE(SdlWindow::Open(WindowOptions{}, app.log(), error));
    EXPECT_NE(error.find("needs a display"), std::string::npos) << error;
    if (driver) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
}
