/*
 * Translates SDL's events into calls on the game's Input. FeedInputEvent takes one event at a
 * time, sends positions through PixelMapping and keys through KeyForScancode, and filters out
 * duplicates and unwanted repeats. FollowTextInput works the other way: it reads what the game
 * wants and switches SDL's text events to match.
 */
#include "engine/sdl/sdl_input.h"

namespace engine {

// Scales by output over window: with a window 800 wide and an output of 1600, x = 100 becomes 200.
// A window size of zero, which would divide by zero, leaves the coordinate unscaled.
Vec2 PixelMapping::FromWindow(int x, int y) const {
    const float sx = windowSize.x > 0.0f ? outputSize.x / windowSize.x : 1.0f;
    const float sy = windowSize.y > 0.0f ? outputSize.y / windowSize.y : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// Never returns BackTab, which is no physical key: FeedInputEvent makes it from Tab and Shift.
// Keys outside the list give nothing; what they type arrives as text events.
std::optional<Key> KeyForScancode(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_RETURN2:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        default:
            return std::nullopt;
    }
}

namespace {

// SDL numbers buttons left 1, middle 2, right 3; the game numbers them primary 0, secondary 1,
// middle 2.
int GameButton(Uint8 sdlButton) {
    // Any further button becomes -1, which FeedInputEvent still passes on to the input.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Holding an editing key repeats it, as in any text field; holding Escape or Enter must not
// go back or submit twice.
bool Repeats(Key key) {
    return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right ||
           key == Key::Up || key == Key::Down || key == Key::Tab || key == Key::BackTab ||
           key == Key::PageUp || key == Key::PageDown;
}

}  // namespace

// Also returns true for input it drops, such as a touch's mouse event or a filtered repeat, so
// true does not mean that the input state changed.
bool FeedInputEvent(Input& input, const SDL_Event& event, const PixelMapping& mapping) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            input.OnMouseMove(mapping.FromWindow(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            input.OnMouseButton(GameButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                                mapping.FromWindow(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // With flipped ("natural") scrolling SDL reports the opposite sign; negating it gives
            // the game one direction for both settings.
            const float dy = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                             : event.wheel.preciseY;
            input.OnWheel(dy);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            // The two flags tell the three events apart: down is true and false, up is false and
            // true, and a motion has both false.
            input.OnFinger(static_cast<int>(event.tfinger.fingerId),
                           mapping.FromNormalised(event.tfinger.x, event.tfinger.y),
                           event.type == SDL_FINGERDOWN, event.type == SDL_FINGERUP);
            return true;
        case SDL_KEYDOWN: {
            auto key = KeyForScancode(event.key.keysym.scancode);
            // An empty key compares unequal to Tab, so an unknown scancode passes through here and
            // is dropped on the next line.
            if (key == Key::Tab && (event.key.keysym.mod & KMOD_SHIFT) != 0) key = Key::BackTab;
            // The first press has repeat 0 and always counts; later ones from holding the key
            // count only for the keys Repeats lists.
            if (key && (event.key.repeat == 0 || Repeats(*key))) input.OnKey(*key);
            return true;
        }
        case SDL_KEYUP: {
            // Tab and Shift+Tab are one key: whichever went down comes up.
            if (const auto key = KeyForScancode(event.key.keysym.scancode)) {
                input.OnKeyUp(*key);
                // Shift may be let go before Tab, so the modifiers at this moment do not tell
                // which of the two was pressed.
                if (*key == Key::Tab) input.OnKeyUp(Key::BackTab);
            }
            return true;
        }
        case SDL_TEXTINPUT:
            input.OnText(event.text.text);
            return true;
        default:
            return false;
    }
}

// Calls SDL only when the wish changes: with `active` false and a field wanting text, it starts
// text input, sets `active` and returns true; the next call finds both equal and does nothing.
bool FollowTextInput(const Input& input, bool& active) {
    const bool wanted = input.textInputActive();
    if (wanted == active) return false;
    active = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    return true;
}

}  // namespace engine
