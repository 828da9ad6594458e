#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sprite.h"
#include "engine/ui/selectable.h"

namespace engine {
class App;
class Camera;
class GameObject;
class Image;
class InputField;
class Outline;
class Text;
}  // namespace engine

namespace quillory {

class Achievements;
class DotsRow;
class Thing;

// One table per theme: the colour of each role on the main screen. Both themes paint the same
// widgets in the same order; only the table differs.
struct ThemeColours {
    bool dark = false;
    engine::Color background;  // the camera, the full screens and their scroll views, the quote
    engine::Color text;        // labels on the background and on buttons
    engine::Color dot;         // the Evolution Dots (their alpha is the dots' own)
    engine::Color countdown;   // the time left
    engine::Color countdownCaption;  // the line under it
    engine::Color menuButton;        // the menu button's face
    engine::Color button;            // every other button's face
    engine::Color card;              // an achievement, the achievement card
    engine::Color infoCard;          // the statistics card
    engine::Color field;             // the wait entry's face
    engine::Color placeholder;       // its placeholder
    engine::Color fieldOutline;
    engine::ColorBlock fieldTints;
    engine::Color separator;                 // the menu's divider
    engine::Color icon;                      // the share and reset icons
    engine::Color error;                     // the refused wait's text (its alpha is the flash's)
    engine::Color ribbon;                    // the completion ribbon
    engine::Color quoteHint;                 // "tap to continue" under the quotation
    std::optional<engine::Color> helpLabel;  // the help button's first label, where set
};

// A setting's switch in a theme, on or off: its track and its knob.
struct SwitchColours {
    engine::Color track;
    engine::Color knob;
};
SwitchColours SwitchLook(bool dark, bool on);

// What a widget is to the theme, given where the scene builds it: at every switch the painter
// colours it from the table of the theme in front, shown or hidden.
class ThemeRole : public engine::Component {
public:
    enum class Role {
        Separator,         // the menu's divider: its image
        Icon,              // a line icon that follows the theme (share, reset): its image
        Text,              // a label on the background itself (the title, the dots, the banner's)
        Ribbon,            // the completion ribbon: its image
        Background,        // a full screen on the background (the quote): its image
        Countdown,         // the time left: its label
        CountdownCaption,  // the line under it: its label
        QuoteHint,         // "tap to continue" under the quotation: its label
    };
    Role role = Role::Icon;
};

// The main screen's theme: the bright colours as the scene was authored (taken when it starts),
// the dark theme's fixed ones, and every widget the theme paints, each given its role once when
// the scene starts. A switch paints from the table; screens hidden at a switch take the theme
// when next shown. The controller's colour fields refer to the authored colours here.
class ThemePainter {
public:
    // What the theme paints, found once when the scene starts.
    struct Widgets {
        engine::GameObject* helpScreen = nullptr;
        engine::GameObject* achievementsScreen = nullptr;
        engine::GameObject* notificationScreen = nullptr;
        engine::GameObject* infoPanel = nullptr;
        engine::GameObject* rateMessage = nullptr;
        engine::GameObject* menuButton = nullptr;
        engine::GameObject* darkToggle = nullptr;
        engine::GameObject* helpButton = nullptr;
        engine::Text* error = nullptr;
        engine::InputField* waitEntry = nullptr;
        std::vector<engine::Ref<engine::Image>> dots;
        Achievements* achievements = nullptr;
        Thing* thing = nullptr;
        DotsRow* dotsRow = nullptr;
    };
    void Wire(engine::App& app, Widgets widgets);

    ThemeColours Dark() const;
    ThemeColours Bright() const;
    void Apply(engine::App& app, bool dark);
    // Paints the screens a switch missed that have been shown since.
    void RecolourMissed();

    // The bright theme as the scene was authored.
    engine::Color bright;
    engine::Color textColor;
    engine::Color menuColor;
    engine::Color countdownColor;
    engine::Color untilColor;
    engine::Color achievementColor;
    engine::Color notificationDotColor;
    engine::Color inputFieldPlaceholderColor;
    engine::Sprite darkButtonSprite;    // the toggle in the bright theme
    engine::Sprite brightButtonSprite;  // the toggle in the dark theme

private:
    // A button's face and labels, and the hidden screen it lies on, if any.
    struct ButtonWidgets {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Image> face;
        std::vector<engine::Ref<engine::Text>> labels;
        bool menu = false;
    };
    // A label on a screen, and whether a button (or, on the card, a persistent button) holds it.
    struct ScreenLabel {
        engine::Ref<engine::Text> text;
        bool onButton = false;
    };
    struct ScreenWidgets {
        engine::Ref<engine::GameObject> screen;
        std::vector<ScreenLabel> labels;
        std::vector<std::size_t> buttons;  // into buttons_
    };
    enum class Screen { Help, Achievements, Notification, Info, Rate, Count };

    void PaintScreen(Screen which, const ThemeColours& theme);
    ScreenWidgets& Of(Screen which) { return screens_[static_cast<int>(which)]; }

    Widgets widgets_;
    engine::Ref<engine::Camera> camera_;
    std::vector<ButtonWidgets> buttons_;
    ScreenWidgets screens_[static_cast<int>(Screen::Count)];
    std::vector<engine::Ref<engine::Text>> fieldLabels_;
    engine::Ref<engine::Text> fieldPlaceholder_;
    std::vector<engine::Ref<engine::Text>> helpButtonLabels_;
    // The widgets the scene gave a role.
    std::vector<engine::Ref<ThemeRole>> roles_;
    // Screens hidden at a switch of theme, coloured when next shown.
    std::vector<Screen> missed_;
    bool missedDark_ = false;
    // The error text's authored colour, taken at the first theme pass.
    engine::Color errorColor_;
    bool errorColorTaken_ = false;
};

}  // namespace quillory
