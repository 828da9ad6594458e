#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sprite.h"
#include "engine/ui/build.h"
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
    engine::Sprite toggle;                   // the theme toggle's picture: the other theme
};

// A setting's switch in a theme, on or off: its track and its knob.
struct SwitchColours {
    engine::Color track;
    engine::Color knob;
};
SwitchColours SwitchLook(bool dark, bool on);

// What a widget is to the theme, given where it is built: at every switch the painter colours
// it from the table of the theme in front, shown or hidden. A widget built while the game runs
// (a list's row) is coloured in the theme in front as it first becomes active; give it its role
// after its image or label (and a button after its labels).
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
    // The role is given as it is made: a widget built while the game runs is painted by it
    // as it is added.
    explicit ThemeRole(Role given = Role::Icon) : role(given) {}
    void Awake() override;
    void OnDestroy() override;

    Role role;

private:
    friend class ThemeRoles;
    bool joined_ = false;
};

// Gives a node its role for the themes; put it on after the node's image or label.
inline engine::ui::Node& Themed(engine::ui::Node& node, ThemeRole::Role role) {
    node.Add<ThemeRole>(role);
    return node;
}

// Every widget with a role, and the theme in front. The scene's own widgets join when the
// painter is wired, hidden ones too; a widget built later joins when it first becomes active
// and is painted in the theme in front at once. Each leaves when destroyed. One for the app; a
// theme chosen in one scene is not taken for the widgets of the next.
class ThemeRoles {
public:
    void Join(engine::App& app, ThemeRole& role);
    void Leave(ThemeRole& role);
    // The theme in front from now on in this scene: painted on every widget when `paint`.
    void Show(engine::App& app, const ThemeColours& theme, bool paint);

private:
    // A widget with its role, and for a button the labels it paints with it.
    struct Widget {
        engine::Ref<ThemeRole> role;
        const ThemeRole* self = nullptr;  // what `role` was made from: compared, never read
        std::vector<engine::Ref<engine::Text>> labels;
        bool gathered = false;
    };
    static void Gather(Widget& widget);
    static void Paint(Widget& widget, const ThemeColours& theme);

    std::vector<Widget> widgets_;
    std::optional<ThemeColours> theme_;
    std::uint64_t themeScene_ = 0;  // the scene load the theme was chosen in
};

// The main screen's theme: the bright colours as the scene was authored (taken when it starts),
// the dark theme's fixed ones. A switch paints every widget with a role (ThemeRoles) from the
// table of the theme in front. The controller's colour fields refer to the authored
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
    Widgets widgets_;
    engine::Ref<engine::Camera> camera_;
};

}  // namespace quillory
