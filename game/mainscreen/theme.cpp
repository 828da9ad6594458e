/*
 * Recolours the main screen by painting widgets according to their role, from one table of colours
 * per theme. Roles join a registry shared across the app, through their own Awake or the painter's
 * Wire, and leave it when destroyed. Wire must precede Apply, as it finds the camera and records
 * the bright table without painting. Apply then builds a table, saves the choice, recolours the
 * camera and has the registry repaint its entries, after which dots and heart adjust themselves. A
 * role joining later in the same scene is painted from the recorded table at once.
 */
#include "game/mainscreen/theme.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "game/core/palette.h"
#include "game/core/saved_keys.h"
#include "game/core/thing.h"
#include "game/mainscreen/dots_row.h"

namespace quillory {

namespace {

using engine::Color;

namespace dark = palette::dark;
constexpr Color kWhite = palette::kWhite;
constexpr Color kBlack = palette::kBlack;

// The input field's tints: normal and highlighted alike, pressed, disabled.
engine::ColorBlock FieldTints(Color normal, Color pressed, Color disabled) {
    engine::ColorBlock tints;
    tints.normalColor = normal;
    tints.highlightedColor = normal;
    tints.pressedColor = pressed;
    tints.disabledColor = disabled;
    return tints;
}

engine::Image* ImageOn(engine::GameObject& object) {
    return object.GetComponent<engine::Image>();
}

void SetImage(engine::GameObject& object, Color color) {
    // A role put on an object without an image is passed over silently.
    if (auto* image = ImageOn(object)) image->color = color;
}

// The label of an object: its own, or (as on a banner) its first child's, shown or not.
engine::Text* LabelOn(engine::GameObject& object) {
    if (auto* own = object.GetComponent<engine::Text>()) return own;
    return object.GetComponentInChildren<engine::Text>(true);
}

void SetLabel(engine::GameObject& object, Color color) {
    if (auto* label = LabelOn(object)) label->color = color;
}

// A role's colour in a theme's table, and whether it colours its widget's label (or else its
// image). The roles that paint more than one colour are painted on their own.
struct RolePaint {
    Color colour;
    bool label = false;
};
// Paint deals with the toggle, the error, both buttons and the field before it calls this, so
// their cases here only complete the switch. Having no default lets a compiler warn when a new
// role lacks a case.
RolePaint PaintOf(ThemeRole::Role role, const ThemeColours& theme) {
    using Role = ThemeRole::Role;
    switch (role) {
        case Role::Separator:
            return {theme.separator, false};
        case Role::Icon:
            return {theme.icon, false};
        case Role::Text:
            return {theme.text, true};
        case Role::Caption:
            return {theme.caption, true};
        case Role::OverlayCard:
            return {theme.overlayCard, false};
        case Role::BadgeRim:
            return {theme.badgeRim, false};
        case Role::Focus:
            return {theme.focus, false};
        case Role::Ribbon:
            return {theme.ribbon, false};
        case Role::Background:
            return {theme.background, false};
        case Role::Countdown:
            return {theme.countdown, true};
        case Role::CountdownCaption:
            return {theme.countdownCaption, true};
        case Role::QuoteHint:
            return {theme.quoteHint, true};
        case Role::Button:
            return {theme.button, false};
        case Role::OverlayButton:
            return {theme.overlayButton, false};
        case Role::Card:
            return {theme.card, false};
        case Role::InfoCard:
            return {theme.infoCard, false};
        case Role::Field:
            return {theme.field, false};
        case Role::Placeholder:
            return {theme.placeholder, true};
        case Role::Error:
            return {theme.error, true};
        case Role::Dot:
            return {theme.dot, false};
        case Role::HelpLabel:
            // The dark table leaves this unset and so gets its text colour, while the bright one
            // sets black.
            return {theme.helpLabel.value_or(theme.text), true};
        case Role::ThemeToggle:
            break;
    }
    return {theme.text, true};
}

}  // namespace

ThemeColours ThemePainter::Dark() const {
    return {.dark = true,
            .background = dark::kBackground,
            .text = dark::kText,
            .caption = dark::kSoftText,
            .dot = dark::kText,
            .countdown = dark::kAccent,
            .countdownCaption = dark::kAccentLight,
            .button = dark::kCard,
            .card = dark::kCard,
            .overlayCard = dark::kOverlayCard,
            .overlayButton = dark::kOverlayButton,
            .badgeRim = dark::kBadgeRim,
            .focus = dark::kAccent,
            .infoCard = dark::kInfoCard,
            .field = dark::kField,
            .placeholder = dark::kPlaceholder,
            .fieldOutline = kBlack,
            .fieldTints = FieldTints(dark::kFieldTint, dark::kFieldPressed, dark::kFieldDisabled),
            .separator = dark::kAccent,
            .icon = dark::kText,
            .error = dark::kError,
            .ribbon = dark::kRibbon,
            .quoteHint = palette::kClearWhite,
            .helpLabel = std::nullopt,
            .toggle = brightButtonSprite};
}

// Built afresh from the painter's fields at each call, so they must be filled before Wire, and a
// later change to one shows at the next Apply.
ThemeColours ThemePainter::Bright() const {
    return {.dark = false,
            .background = bright,
            .text = textColor,
            .caption = palette::kSoftText,
            .dot = notificationDotColor,
            .countdown = countdownColor,
            .countdownCaption = untilColor,
            .button = kWhite,
            .card = achievementColor,
            .overlayCard = kWhite,
            .overlayButton = kWhite,
            .badgeRim = palette::kLine,
            .focus = palette::kCoralButton,
            .infoCard = achievementColor,
            .field = kWhite,
            .placeholder = inputFieldPlaceholderColor,
            .fieldOutline = palette::kFieldOutlineTheme,
            .fieldTints = FieldTints(kWhite, palette::kFieldPressed, palette::kFieldDisabled),
            .separator = kWhite,
            .icon = kBlack,
            .error = palette::kErrorRed,
            .ribbon = kWhite,
            .quoteHint = textColor,
            .helpLabel = kBlack,
            .toggle = darkButtonSprite};
}

// A widget hidden since the scene was built may already have been joined by Wire when this runs.
// Join ignores the second call.
void ThemeRole::Awake() {
    app().Service<ThemeRoles>().Join(app(), *this);
}

void ThemeRole::OnDestroy() {
    app().Service<ThemeRoles>().Leave(*this);
}

void ThemeRoles::Join(engine::App& app, ThemeRole& role) {
    if (role.joined_) return;
    role.joined_ = true;
    // The plain address is kept beside the reference so that Leave can find the entry by comparing
    // pointers, without resolving a reference to an object being destroyed.
    widgets_.push_back({engine::Ref<ThemeRole>(&role), &role, {}, false});
    // Built while a theme is in front: painted in it now, before it is ever drawn.
    if (theme_ && themeScene_ == app.sceneLoads()) {
        Gather(widgets_.back());
        Paint(widgets_.back(), *theme_);
    }
}

void ThemeRoles::Leave(ThemeRole& role) {
    if (!role.joined_) return;
    role.joined_ = false;
    // Found by address and replaced by the last one (the order paints nothing differently): a
    // scene's hundreds of widgets leave at its end in linear time each, not by moving the rest.
    const auto it = std::find_if(widgets_.begin(), widgets_.end(),
                                 [&role](const Widget& widget) { return widget.self == &role; });
    // Show may have dropped the entry already, if its reference had died by then.
    if (it == widgets_.end()) return;
    // Taking B out of A, B, C, D moves D into its place and leaves A, D, C. The last entry is
    // excluded because it would be moved onto itself.
    if (it != widgets_.end() - 1) *it = std::move(widgets_.back());
    widgets_.pop_back();
}

void ThemeRoles::Show(engine::App& app, const ThemeColours& theme, bool paint) {
    theme_ = theme;
    themeScene_ = app.sceneLoads();
    // Dead references go first, so the loop below only meets roles that still resolve.
    std::erase_if(widgets_, [](const Widget& widget) { return !widget.role; });
    for (auto& widget : widgets_) {
        // Runs even when nothing is painted, so a button's labels are already known at the first
        // real switch.
        Gather(widget);
        if (paint) Paint(widget, theme);
    }
}

// A button also paints the labels it holds that have no role of their own.
void ThemeRoles::Gather(Widget& widget) {
    // The labels are collected once. One added to a button after this isn't painted with it, which
    // is why a button gets its role after its labels.
    if (widget.gathered) return;
    ThemeRole* role = widget.role.TryGet();
    if (!role) return;
    widget.gathered = true;
    // Hidden labels are included. One with a role of its own is left out, as otherwise its colour
    // would depend on which of the two entries was painted last.
    if (role->role == ThemeRole::Role::Button || role->role == ThemeRole::Role::OverlayButton)
        for (auto* label : role->gameObject().GetComponentsInChildren<engine::Text>(true))
            if (!label->gameObject().GetComponent<ThemeRole>()) widget.labels.emplace_back(label);
}

void ThemeRoles::Paint(Widget& widget, const ThemeColours& theme) {
    ThemeRole* role = widget.role.TryGet();
    if (!role) return;
    engine::GameObject& object = role->gameObject();
    using Role = ThemeRole::Role;
    switch (role->role) {
        case Role::ThemeToggle:
            if (auto* image = ImageOn(object)) image->SetSprite(theme.toggle);
            return;
        case Role::Error:
            // It keeps its alpha (it may be flashing); only its red follows the background.
            if (auto* label = LabelOn(object)) {
                // The table's colour brings its own alpha, so the label's is saved first: a text
                // faded to 0.4 takes the new red and stays at 0.4.
                const float alpha = label->color.a;
                label->color = theme.error;
                label->color.a = alpha;
            }
            return;
        case Role::Button:
        case Role::OverlayButton:
            SetImage(object, role->role == Role::Button ? theme.button : theme.overlayButton);
            for (auto& label : widget.labels)
                if (auto* text = label.TryGet()) text->color = theme.text;
            return;
        case Role::Field:
            // Without an input field on the object nothing is painted, not even its face.
            if (auto* entry = object.GetComponent<engine::InputField>()) {
                SetImage(object, theme.field);
                if (auto* outline = object.GetComponent<engine::Outline>())
                    outline->effectColor = theme.fieldOutline;
                // Starts from the entry's present colours, so any member not set below keeps its
                // value.
                engine::ColorBlock tints = entry->colors();
                tints.normalColor = theme.fieldTints.normalColor;
                tints.highlightedColor = theme.fieldTints.highlightedColor;
                tints.pressedColor = theme.fieldTints.pressedColor;
                tints.disabledColor = theme.fieldTints.disabledColor;
                // A multiplier of 1 leaves the table's tints unscaled, and a fade of 0 makes them
                // change at once rather than blend from the old theme.
                tints.colorMultiplier = 1.0f;
                tints.fadeDuration = 0.0f;
                entry->SetColors(tints);
            }
            return;
        default:
            break;
    }
    const RolePaint paint = PaintOf(role->role, theme);
    if (paint.label)
        SetLabel(object, paint.colour);
    else
        SetImage(object, paint.colour);
}

// Records the bright theme as the one in front, whatever is saved, so a scene that should open
// dark needs an Apply after this.
void ThemePainter::Wire(engine::App& app, Widgets widgets) {
    widgets_ = widgets;
    camera_ = engine::Camera::Main(app);
    // The scene's widgets are built in the bright theme's colours, and stay as built until a
    // switch; one built from now on is painted in the theme in front as it comes.
    auto& roles = app.Service<ThemeRoles>();
    // The search includes inactive objects, whose Awake may not have run yet, so hidden screens
    // are repainted by a switch as well.
    for (auto* role : app.FindObjectsOfType<ThemeRole>(true)) roles.Join(app, *role);
    roles.Show(app, Bright(), false);
}

void ThemePainter::Apply(engine::App& app, bool dark) {
    const ThemeColours theme = dark ? Dark() : Bright();
    auto& store = app.store();
    if (theme.dark) {
        // Only ever set here: going back to bright clears the enabled flag below but leaves this
        // one at 1.
        store.SetInt(keys::kDarkmodeDiscovered, 1);
        store.SetInt(keys::kDarkmodeEnabled, 1);
    } else {
        store.SetInt(keys::kDarkmodeEnabled, 0);
    }
    if (auto* camera = camera_.TryGet()) camera->backgroundColor = theme.background;
    app.Service<ThemeRoles>().Show(app, theme, true);
    // The dots' lit and dim look lies in their alpha, which the paint above reset.
    if (widgets_.dotsRow) widgets_.dotsRow->Repainted();

    // An empty kind is treated as the heart, so the pictures also follow the theme before any kind
    // has been saved.
    const std::string& kind = store.GetString(keys::kCurrentThing);
    if (widgets_.thing && (kind.empty() || kind == "heart")) widgets_.thing->SwapDarkHeartSprites();
}

// Depends on the palette alone, so it can be called before a painter is wired. The caller passes
// in both the theme and the switch's state.
SwitchColours SwitchLook(bool dark, bool on) {
    if (dark)
        return on ? SwitchColours{dark::kSwitchOnTrack, dark::kSwitchOnKnob}
                  : SwitchColours{dark::kSwitchOffTrack, dark::kSwitchOffKnob};
    return on ? SwitchColours{palette::kSwitchOnTrack, palette::kSwitchOnKnob}
              : SwitchColours{palette::kSwitchOffTrack, palette::kSwitchOffKnob};
}

}  // namespace quillory
