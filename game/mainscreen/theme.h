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
// widgets; only the table differs.
struct ThemeColours {
    bool dark = false;
    engine::Color background;  // the camera, the full screens and their scroll views, the quote
    engine::Color text;        // labels on the background and on buttons
    engine::Color caption;     // a secondary line on an overlay's card
    engine::Color dot;         // the Evolution Dots (their alpha is the dots' own)
    engine::Color countdown;   // the time left
    engine::Color countdownCaption;  // the line under it
    engine::Color button;            // a button's face
    engine::Color card;              // an achievement, the achievement card
    engine::Color overlayCard;       // the rating request's card
    engine::Color overlayButton;     // a secondary pill on an overlay (its labels take text)
    engine::Color badgeRim;          // a locked badge's edge
    engine::Color focus;             // the keyboard's ring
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
    std::optional<engine::Color> helpLabel;  // the help button's label, where set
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
        Text,              // a label on the background or a card, any weight: its label
        Caption,           // a secondary line on an overlay's card: its label
        Ribbon,            // the completion ribbon: its image
        Background,        // a full screen or a view on the background: its image
        Countdown,         // the time left: its label
        CountdownCaption,  // the line under it: its label
        QuoteHint,         // "tap to continue" under the quotation: its label
        Button,            // a button's face, and the labels it holds that have no role
        OverlayButton,     // a secondary pill on an overlay: the same, in the overlay's shade
        OverlayCard,       // an overlay's card: its image
        BadgeRim,          // a locked badge's edge: its image
        Focus,             // a piece of the keyboard's ring: its image
        Card,              // an achievement's card: its image
        InfoCard,          // the statistics card: its image
        Field,             // the wait entry: its face, outline and tints
        Placeholder,       // the wait entry's placeholder: its label
        Error,             // the refused wait's text: its label, keeping the flash's alpha
        Dot,               // an Evolution Dot: its image
        ThemeToggle,       // the toggle's icon: the picture of the other theme
        HelpLabel,         // the help button's label
    };
    Role role = Role::Icon;
};

// The main screen's theme: the bright colours as the scene was authored (taken when it starts),
// the dark theme's fixed ones, and every widget the scene gave a role. A switch paints each
// from the table of the theme in front. The controller's colour fields refer to the authored
// colours here.
class ThemePainter {
public:
    // What the theme repaints beyond colours: the heart's pictures and the dots' alpha.
    struct Widgets {
        Thing* thing = nullptr;
        DotsRow* dotsRow = nullptr;
    };
    void Wire(engine::App& app, Widgets widgets);

    ThemeColours Dark() const;
    ThemeColours Bright() const;
    void Apply(engine::App& app, bool dark);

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
    // A widget with its role, and for a button the labels it paints with it.
    struct RoleWidget {
        engine::Ref<ThemeRole> role;
        std::vector<engine::Ref<engine::Text>> labels;
    };
    void Paint(RoleWidget& widget, const ThemeColours& theme);

    Widgets widgets_;
    engine::Ref<engine::Camera> camera_;
    std::vector<RoleWidget> roles_;
};

}  // namespace quillory
