/*
 * Feeds hand-made SDL events to engine::Input and checks what the game then reads. Each test goes
 * the same way: build an event, pass it through FeedInputEvent with a PixelMapping, call
 * BeginFrame, then query. What is fed between two BeginFrame calls belongs to the next frame, so
 * the place of those calls decides what a test proves.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/sdl/sdl_input.h"

using engine::Input;
using engine::Key;
using engine::PixelMapping;
using engine::Vec2;

namespace {

// Window and output size are equal, so mouse positions come through unscaled.
const PixelMapping kSameSize{{540, 960}, {540, 960}};

SDL_Event KeyDown(SDL_Scancode scancode, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // The scancode is set but not the keycode, so the mapping must go by the scancode.
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL_TOUCH_MOUSEID here marks a click that SDL made up from a touch.
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // One fixed id, so that a down and a later up belong to the same finger. Positions are
    // fractions of the window, 0 to 1.
    e.tfinger.fingerId = 3;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

}  // namespace

TEST(SdlInput, KeysTheGameKnows) {
    struct Case {
        SDL_Scancode scancode;
        std::optional<Key> key;
    };
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_PAGEUP, Key::PageUp},
        {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_A, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
        // A new Input for each case, or a key from the case before could still be held.
        Input input;
        engine::FeedInputEvent(input, KeyDown(c.scancode), kSameSize);
        input.BeginFrame();
        if (c.key) {
            EXPECT_TRUE(input.GetKeyDown(*c.key));
        } else {
            for (Key k : {Key::Escape, Key::Enter, Key::Backspace, Key::Tab})
                EXPECT_FALSE(input.GetKeyDown(k));
        }
    }
}

TEST(SdlInput, HeldBackKeyGoesBackOnceWhileHeldBackspaceRepeats) {
    Input input;
    engine::FeedInputEvent(input, KeyDown(SDL_SCANCODE_AC_BACK), kSameSize);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    // Repeats are treated by key: the one for Back is dropped, while Backspace counts as pressed
    // again, here even without a first press.
    engine::FeedInputEvent(input, KeyDown(SDL_SCANCODE_AC_BACK, true), kSameSize);
    engine::FeedInputEvent(input, KeyDown(SDL_SCANCODE_BACKSPACE, true), kSameSize);
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKeyDown(Key::Backspace));
}

// A key held is held until it comes up, and one pressed and let go between two frames is held
// in the first of them: a long press of Enter can be told from a tap.
TEST(SdlInput, KeysAreHeldUntilTheyComeUp) {
    Input input;
    SDL_Event up = KeyDown(SDL_SCANCODE_RETURN);
    up.type = SDL_KEYUP;
    engine::FeedInputEvent(input, KeyDown(SDL_SCANCODE_RETURN), kSameSize);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(Key::Enter));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::Enter));
    EXPECT_TRUE(input.GetKey(Key::Enter));
    engine::FeedInputEvent(input, up, kSameSize);
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(Key::Enter));

    // Down and up reach the same frame. The release has to wait for the next one, or a quick tap
    // would go unnoticed by GetKey.
    engine::FeedInputEvent(input, KeyDown(SDL_SCANCODE_RETURN), kSameSize);
    engine::FeedInputEvent(input, up, kSameSize);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::Enter));
    EXPECT_TRUE(input.GetKey(Key::Enter));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(Key::Enter));
}

TEST(SdlInput, PositionsAreInOutputPixelsOnHighDpiScreens) {
    const PixelMapping retina{{540, 960}, {1080, 1920}};
    Input input;
    // The mouse comes in window units and is scaled by 1080 / 540 = 2. The finger is a fraction of
    // the output: 0.5 * 1080 = 540 and 0.25 * 1920 = 480.
    engine::FeedInputEvent(input, MouseButton(true, 100, 200), retina);
    engine::FeedInputEvent(input, Finger(SDL_FINGERDOWN, 0.5f, 0.25f), retina);
    input.BeginFrame();
    EXPECT_EQ(input.mousePosition(), (Vec2{200, 400}));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{540, 480}));
}

TEST(SdlInput, ATapOnATouchScreenCountsOnceAsAFingerNotAlsoAsAMouseClick) {
    Input input;
    // What SDL delivers for one tap: the finger, and a mouse click it makes up from it.
    for (const SDL_Event& e :
         {Finger(SDL_FINGERDOWN, 0.5f, 0.5f), MouseButton(true, 270, 480, SDL_TOUCH_MOUSEID)})
        engine::FeedInputEvent(input, e, kSameSize);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    for (const SDL_Event& e :
         {Finger(SDL_FINGERUP, 0.5f, 0.5f), MouseButton(false, 270, 480, SDL_TOUCH_MOUSEID)})
        engine::FeedInputEvent(input, e, kSameSize);
    input.BeginFrame();
    // An ended touch stays for one frame so that its phase can be read, and is gone in the next.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(SdlInput, WheelAndTypedText) {
    Input input;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // Flipped means that SDL reports the opposite sign, so 1.5 must come out as -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // "été" in UTF-8. A hex escape runs on through every hex digit, so a letter from a to f in
    // place of the t would be read as part of it.
    SDL_strlcpy(text.text.text, "\xC3\xA9t\xC3\xA9", sizeof(text.text.text));
    engine::FeedInputEvent(input, wheel, kSameSize);
    engine::FeedInputEvent(input, text, kSameSize);
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.wheel(), -1.5f);
    EXPECT_EQ(input.textInput(), "\xC3\xA9t\xC3\xA9");
}
