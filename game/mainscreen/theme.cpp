#include "game/mainscreen/theme.h"

#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "game/core/achievements.h"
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
constexpr const char* kPersistent = "PersistentButton";

// The input field's tints: normal and highlighted alike, pressed, disabled.
engine::ColorBlock FieldTints(Color normal, Color pressed, Color disabled) {
    engine::ColorBlock tints;
    tints.normalColor = normal;
    tints.highlightedColor = normal;
    tints.pressedColor = pressed;
    tints.disabledColor = disabled;
    return tints;
}

engine::Image* ImageOn(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Image>() : nullptr;
}

void SetImage(engine::GameObject* object, Color color) {
    if (auto* image = ImageOn(object)) image->color = color;
}

// The label of an object: its own, or (as on a banner) its first child's, shown or not.
engine::Text* LabelOn(engine::GameObject* object) {
    if (!object) return nullptr;
    if (auto* own = object->GetComponent<engine::Text>()) return own;
    return object->GetComponentInChildren<engine::Text>(true);
}

void SetLabel(engine::Text* label, Color color) {
    if (label) label->color = color;
}

// Every label under an object, itself included, shown or not: the paint skips hidden ones, as
// the switch leaves hidden widgets to be coloured when shown.
std::vector<engine::Ref<engine::Text>> AllLabels(engine::GameObject& object) {
    std::vector<engine::Ref<engine::Text>> labels;
    for (auto* label : object.GetComponentsInChildren<engine::Text>(true))
        labels.emplace_back(label);
    return labels;
}

engine::Text* Shown(const engine::Ref<engine::Text>& label) {
    engine::Text* text = label.TryGet();
    return text && text->gameObject().activeInHierarchy() ? text : nullptr;
}

// A role's colour in a theme's table, and whether it colours its widget's label (or else its
// image).
struct RolePaint {
    Color colour;
    bool label = false;
};
RolePaint PaintOf(ThemeRole::Role role, const ThemeColours& theme) {
    using Role = ThemeRole::Role;
    switch (role) {
        case Role::Separator:
            return {theme.separator, false};
        case Role::Icon:
            return {theme.icon, false};
        case Role::Text:
            return {theme.text, true};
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
    }
    return {theme.text, true};
}

bool Under(const engine::GameObject& object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

ThemeColours ThemePainter::Dark() const {
    return {.dark = true,
            .background = dark::kBackground,
            .text = dark::kText,
            .dot = dark::kText,
            .countdown = dark::kAccent,
            .countdownCaption = dark::kAccentLight,
            .menuButton = dark::kAccent,
            .button = dark::kCard,
            .card = dark::kCard,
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
            .helpLabel = std::nullopt};
}

ThemeColours ThemePainter::Bright() const {
    return {.dark = false,
            .background = bright,
            .text = textColor,
            .dot = notificationDotColor,
            .countdown = countdownColor,
            .countdownCaption = untilColor,
            .menuButton = menuColor,
            .button = kWhite,
            .card = achievementColor,
            .infoCard = achievementColor,
            .field = kWhite,
            .placeholder = inputFieldPlaceholderColor,
            .fieldOutline = palette::kFieldOutlineTheme,
            .fieldTints = FieldTints(kWhite, palette::kFieldPressed, palette::kFieldDisabled),
            .separator = kWhite,
            .icon = kBlack,
            .error = errorColor_,
            .ribbon = kWhite,
            .quoteHint = textColor,
            .helpLabel = kBlack};
}

void ThemePainter::Wire(engine::App& app, Widgets widgets) {
    widgets_ = std::move(widgets);
    camera_ = engine::Camera::Main(app);
    // The screens a switch can miss, and the labels of each with the role they take.
    engine::GameObject* screens[] = {widgets_.helpScreen, widgets_.achievementsScreen,
                                     widgets_.notificationScreen, widgets_.infoPanel,
                                     widgets_.rateMessage};
    for (int i = 0; i < static_cast<int>(Screen::Count); ++i) {
        ScreenWidgets& screen = screens_[i];
        screen.screen = screens[i];
        if (!screens[i]) continue;
        for (auto* label : screens[i]->GetComponentsInChildren<engine::Text>(true)) {
            bool onButton = label->gameObject().GetComponentInParent<engine::Button>() != nullptr;
            if (static_cast<Screen>(i) == Screen::Notification) {
                const engine::GameObject* parent = label->gameObject().parent();
                onButton = parent && parent->CompareTag(kPersistent);
            }
            screen.labels.push_back({engine::Ref<engine::Text>(label), onButton});
        }
    }
    // Every button but those that keep their own colours, with its face and labels.
    for (auto* button : app.FindObjectsOfType<engine::Button>(true)) {
        engine::GameObject& object = button->gameObject();
        if (object.CompareTag(kPersistent)) continue;
        ButtonWidgets entry;
        entry.object = &object;
        entry.face = object.GetComponent<engine::Image>();
        entry.labels = AllLabels(object);
        entry.menu = &object == widgets_.menuButton;
        for (int i = 0; i < static_cast<int>(Screen::Count); ++i)
            if (Under(object, screens[i])) screens_[i].buttons.push_back(buttons_.size());
        buttons_.push_back(std::move(entry));
    }
    if (widgets_.waitEntry) {
        fieldLabels_ = AllLabels(widgets_.waitEntry->gameObject());
        for (auto& label : fieldLabels_)
            if (label->gameObject().name() == "Placeholder") fieldPlaceholder_ = label;
    }
    if (widgets_.helpButton) helpButtonLabels_ = AllLabels(*widgets_.helpButton);
    for (auto* role : app.FindObjectsOfType<ThemeRole>(true)) roles_.emplace_back(role);
}

void ThemePainter::Apply(engine::App& app, bool dark) {
    if (widgets_.error && !errorColorTaken_) {  // as the scene was authored, in the bright theme
        errorColor_ = widgets_.error->color;
        errorColorTaken_ = true;
    }
    const ThemeColours theme = dark ? Dark() : Bright();
    auto& store = app.store();
    if (theme.dark) {
        store.SetInt(keys::kDarkmodeDiscovered, 1);
        store.SetInt(keys::kDarkmodeEnabled, 1);
    } else {
        store.SetInt(keys::kDarkmodeEnabled, 0);
    }
    if (auto* camera = camera_.TryGet()) camera->backgroundColor = theme.background;
    for (auto& dot : widgets_.dots) dot->color = theme.dot;
    if (widgets_.dotsRow) widgets_.dotsRow->Repainted();
    // The error keeps its alpha (it may be flashing); only its red follows the background.
    if (auto* error = widgets_.error) {
        const float alpha = error->color.a;
        error->color = theme.error;
        error->color.a = alpha;
    }

    for (auto& button : buttons_) {
        engine::GameObject* object = button.object.TryGet();
        if (!object || !object->activeInHierarchy()) continue;
        if (auto* face = button.face.TryGet())
            face->color = button.menu ? theme.menuButton : theme.button;
        for (auto& label : button.labels)
            if (auto* text = Shown(label)) text->color = theme.text;
    }

    if (auto* toggle = ImageOn(widgets_.darkToggle))
        toggle->SetSprite(theme.dark ? brightButtonSprite : darkButtonSprite);

    PaintScreen(Screen::Help, theme);
    PaintScreen(Screen::Achievements, theme);
    PaintScreen(Screen::Notification, theme);

    const std::string& kind = store.GetString(keys::kCurrentThing);
    if (widgets_.thing && (kind.empty() || kind == "heart")) widgets_.thing->SwapDarkHeartSprites();

    PaintScreen(Screen::Info, theme);

    if (auto* entry = widgets_.waitEntry) {
        engine::GameObject& field = entry->gameObject();
        SetImage(&field, theme.field);
        for (auto& label : fieldLabels_)
            if (auto* text = Shown(label))
                text->color = label == fieldPlaceholder_ ? theme.placeholder : theme.text;
        if (auto* outline = field.GetComponent<engine::Outline>())
            outline->effectColor = theme.fieldOutline;
        engine::ColorBlock tints = entry->colors();
        tints.normalColor = theme.fieldTints.normalColor;
        tints.highlightedColor = theme.fieldTints.highlightedColor;
        tints.pressedColor = theme.fieldTints.pressedColor;
        tints.disabledColor = theme.fieldTints.disabledColor;
        tints.colorMultiplier = 1.0f;
        tints.fadeDuration = 0.0f;
        entry->SetColors(tints);
    }

    for (const auto& ref : roles_) {
        ThemeRole* widget = ref.TryGet();
        if (!widget) continue;
        const RolePaint paint = PaintOf(widget->role, theme);
        if (paint.label)
            SetLabel(LabelOn(&widget->gameObject()), paint.colour);
        else
            SetImage(&widget->gameObject(), paint.colour);
    }
    if (theme.helpLabel)
        for (auto& label : helpButtonLabels_)
            if (auto* text = Shown(label)) {
                text->color = *theme.helpLabel;
                break;
            }

    // The screens hidden now miss this pass; they take the theme when next shown.
    missed_.clear();
    missedDark_ = theme.dark;
    for (Screen which :
         {Screen::Notification, Screen::Info, Screen::Help, Screen::Achievements, Screen::Rate})
        if (auto* screen = Of(which).screen.TryGet(); screen && !screen->activeInHierarchy())
            missed_.push_back(which);
}

// One screen as a switch paints it while it is shown.
void ThemePainter::PaintScreen(Screen which, const ThemeColours& theme) {
    ScreenWidgets& widgets = Of(which);
    engine::GameObject* screen = widgets.screen.TryGet();
    if (!screen) return;
    switch (which) {
        case Screen::Help:
        case Screen::Achievements:
            SetImage(screen, theme.background);
            SetImage(screen->GetChild(3), theme.background);
            if (which == Screen::Achievements && widgets_.achievements)
                for (const auto& achievement : widgets_.achievements->Entries())
                    if (achievement->activeInHierarchy())
                        SetImage(achievement.TryGet(), theme.card);
            break;
        case Screen::Notification:
            SetImage(screen, theme.background);
            SetImage(screen->GetChild(0), theme.card);
            break;
        case Screen::Info:
            SetImage(screen, theme.infoCard);
            break;
        case Screen::Rate:
        case Screen::Count:
            return;
    }
    for (auto& label : widgets.labels)
        if (auto* text = Shown(label.text))
            if (which == Screen::Info || theme.dark || !label.onButton) text->color = theme.text;
}

void ThemePainter::RecolourMissed() {
    for (auto it = missed_.begin(); it != missed_.end();) {
        ScreenWidgets& widgets = Of(*it);
        engine::GameObject* screen = widgets.screen.TryGet();
        if (screen && !screen->activeInHierarchy()) {
            ++it;
            continue;
        }
        const Screen which = *it;
        it = missed_.erase(it);
        if (!screen) continue;
        const ThemeColours theme = missedDark_ ? Dark() : Bright();
        // What the switch would have done to this screen had it been shown: its buttons,
        // then its own image and labels. The rating request's card keeps its colours; only
        // its buttons follow the theme.
        for (std::size_t index : widgets.buttons) {
            ButtonWidgets& button = buttons_[index];
            engine::GameObject* object = button.object.TryGet();
            if (!object || !object->activeInHierarchy()) continue;
            if (auto* face = button.face.TryGet()) face->color = theme.button;
            for (auto& label : button.labels)
                if (auto* text = Shown(label)) text->color = theme.text;
        }
        if (which == Screen::Achievements && widgets_.achievements) {
            // Here every entry takes the card, shown or not.
            SetImage(screen, theme.background);
            SetImage(screen->GetChild(3), theme.background);
            for (const auto& achievement : widgets_.achievements->Entries())
                SetImage(achievement.TryGet(), theme.card);
            for (auto& label : widgets.labels)
                if (auto* text = Shown(label.text))
                    if (theme.dark || !label.onButton) text->color = theme.text;
        } else {
            PaintScreen(which, theme);
        }
    }
}

SwitchColours SwitchLook(bool dark, bool on) {
    if (dark)
        return on ? SwitchColours{dark::kSwitchOnTrack, dark::kSwitchOnKnob}
                  : SwitchColours{dark::kSwitchOffTrack, dark::kSwitchOffKnob};
    return on ? SwitchColours{palette::kSwitchOnTrack, palette::kSwitchOnKnob}
              : SwitchColours{palette::kSwitchOffTrack, palette::kSwitchOffKnob};
}

}  // namespace quillory
