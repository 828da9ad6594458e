#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/anim/animation.h"
#include "engine/core/app.h"
#include "engine/ui/accessible.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/core/saved_keys.h"
#include "game/core/thing_kinds.h"
#include "game/language/language.h"
#include "game/mainscreen/alpha_button.h"
#include "game/mainscreen/theme.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_parts.h"
#include "game/scenes/standard_text_fit.h"

namespace quillory::standard {

using engine::Clip;
using engine::Color;
using engine::Curve;
using engine::Ease;
using engine::TextAnchor;
using engine::Vec2;

namespace {

// The sheet's grid, in units from the top left of its column: the six kinds on large cards,
// the Thing in play's two actions on pills, then quieter flat tiles for the languages and the
// rest of the entries.
constexpr float kMargin = 40.0f;
constexpr float kGap = 24.0f;
constexpr float kInner = 1080.0f - 2 * kMargin;
constexpr float kColumn = (kInner - kGap) / 2;
constexpr float kKindHeight = 184.0f;
constexpr float kKindGap = 24.0f;
constexpr float kKindDisc = 116.0f;
constexpr float kKindDiscLeft = 20.0f;
constexpr float kKindLabelLeft = kKindDiscLeft + kKindDisc + 16.0f;
constexpr float kRowHeight = 130.0f;
constexpr float kDisc = 88.0f;
constexpr float kDiscLeft = 16.0f;
constexpr float kLabelLeft = kDiscLeft + kDisc + 12.0f;
constexpr float kTileDisc = 76.0f;
constexpr float kTileDiscLeft = 22.0f;
constexpr float kTileLabelLeft = kTileDiscLeft + kTileDisc + 18.0f;
constexpr float kTileGap = 24.0f;
// The mark on the lower right of the chosen kind's picture.
constexpr float kBadge = 50.0f;
// The ring of a kind's hue left around the white backing of its picture.
constexpr float kBackingInset = 8.0f;
// Deep shades of the pastels under the dark theme's white icons (over 5 : 1 with white).
constexpr Color kMintDeep = palette::kMintDeep;
constexpr Color kButterDeep = palette::kButterDeep;
// Labels end well before the card's rounded right end, whose arc closes in on the letters;
// a name above the middle line, where the arc is tighter, ends sooner still.
constexpr float kLabelRight = 40.0f;
constexpr float kNameRight = 68.0f;

constexpr float kKindsTop = 214.0f;
constexpr float kThingRowTop = kKindsTop + 3 * kKindHeight + 2 * kKindGap + kGap;
constexpr float kSeparatorTop = kThingRowTop + kRowHeight + 22.0f;
constexpr float kLanguagesTop = kSeparatorTop + 4.0f + 22.0f;
constexpr float kListTop = kLanguagesTop + kRowHeight + kTileGap;

// The rest of the menu, in reading order: each entry a tile with an icon on a disc and one
// label, two to a row. A new entry is one more line here; the sheet grows to hold it.
struct Entry {
    const char* name;  // the tile's object, as the scenarios tap it
    const char* key;   // its label's text
    const char* image;
    const char* icon;
    Color disc;
    void (*wire)(Parts&, ui::Node&);
};

void OnClick(ui::Node& tile, std::function<void()> action) {
    tile.Get<engine::Button>().onClick.AddListener(std::move(action));
}

const Entry kEntries[] = {
    {"HelpButton", "help", "HelpImg", "icon_help", palette::kSkySoft,
     [](Parts& parts, ui::Node& tile) {
         OnClick(tile, [&mainScreen = parts.mainScreen] { mainScreen.HelpScreenActive(true); });
     }},
    {"AchievementsButton", "achievements", "AchievementsImg", "icon_trophy", palette::kCoralSoft,
     [](Parts& parts, ui::Node& tile) {
         OnClick(tile,
                 [&mainScreen = parts.mainScreen] { mainScreen.AchievementsScreenActive(true); });
     }},
    {"ShareButton", "share", "ShareImg", "icon_share", palette::kMintSoft,
     [](Parts&, ui::Node& tile) { ShareControl(tile); }},
    {"RateButton", "rate", "RateImg", "icon_star", palette::kButterSoft,
     [](Parts& parts, ui::Node& tile) { RateControl(parts, tile); }},
    {"ShelfButton", "shelf", "ShelfImg", "icon_shelf", palette::kSkySoft,
     [](Parts& parts, ui::Node& tile) {
         OnClick(tile, [&mainScreen = parts.mainScreen] { mainScreen.ShelfScreenActive(true); });
     }},
    {"SettingsButton", "settings", "SettingsImg", "icon_settings", palette::kLavenderSoft,
     [](Parts& parts, ui::Node& tile) {
         OnClick(tile, [&mainScreen = parts.mainScreen] { mainScreen.SettingsScreenActive(true); });
     }},
    {"CalendarButton", "calendar", "CalendarImg", "icon_calendar", palette::kButterSoft,
     [](Parts& parts, ui::Node& tile) {
         OnClick(tile, [&mainScreen = parts.mainScreen] { mainScreen.CalendarScreenActive(true); });
     }},
};
constexpr int kEntryRows = (static_cast<int>(std::size(kEntries)) + 1) / 2;

// Long enough to cover the dots row whether the run has brought it down or not, so the
// sheet's edge never cuts through it.
constexpr float kSheetHeight =
    kListTop + kEntryRows * kRowHeight + (kEntryRows - 1) * kTileGap + 50.0f;
// Far enough above the screen that the shadow under the sheet is gone too.
constexpr float kSheetClosed = kSheetHeight + 40.0f;

// How a card of the sheet shows its state, checked after every frame's updates: a rim in the
// accent while it is the current choice (the kind in play, the language in use) and, while it
// asks for its second press, a coral face with the countdown at the size of its name. What it
// changes it gives back the moment the state ends, and a theme switch in between is taken as
// the face to give back. Nothing of it shows while the sheet rests out of view, so it rests
// with the sheet's layout there and catches up as the sheet comes in.
class CardState : public LayoutFit {
public:
    std::function<bool()> chosen;      // empty: never marked
    engine::Button* button = nullptr;  // set: the card that confirms
    engine::Image* face = nullptr;
    engine::Image* rim = nullptr;
    engine::GameObject* badge = nullptr;  // set: the mark in the corner while chosen
    engine::Text* countdown = nullptr;
    UIController* mainScreen = nullptr;

    void LateUpdate() override {
        const bool pending = button && mainScreen->confirmTimeRunning &&
                             mainScreen->currentlyWaitingButton.TryGet() == button;
        // At rest, what it shows follows the save (the theme, the kind in play) and the
        // language in use: unchanged, it already shows it. While it asks for its second
        // press it looks every frame, as a theme may repaint its face meanwhile.
        const std::uint64_t revision = app().store().revision();
        if (!pending && !marked_ && shownFor_ == revision && language_ == mainScreen->sysLanguage)
            return;
        shownFor_ = revision;
        language_ = mainScreen->sysLanguage;
        const bool dark = app().store().GetInt(keys::kDarkmode) == 1;
        const Color pendingFace = dark ? kPendingDark : palette::kCoralSoft;
        if (pending) {
            if (!(face->color == pendingFace)) {
                restFace_ = face->color;
                face->color = pendingFace;
            }
            if (countdown && !marked_) {
                restSize_ = countdown->fontSize;
                restBold_ = countdown->fontStyle;
                countdown->fontSize = 40;
                countdown->fontStyle = engine::FontStyle::Bold;
            }
            marked_ = true;
        } else if (marked_) {
            if (face->color == pendingFace) face->color = restFace_;
            if (countdown) {
                countdown->fontSize = restSize_;
                countdown->fontStyle = restBold_;
            }
            marked_ = false;
        }
        const bool current = chosen && chosen();
        const bool on = pending || current;
        if (rim->enabled() != on) rim->SetEnabled(on);
        const Color mark = pending ? palette::kCoralButton
                           : dark  ? kAccentDark
                                   : palette::kCoralButton;
        rim->color = mark;
        if (badge) {
            if (badge->activeSelf() != (current && !pending)) badge->SetActive(current && !pending);
            if (auto* disc = badge->GetComponent<engine::Image>()) disc->color = mark;
        }
    }

private:
    // A deep coral under the dark theme's white labels (about 9 : 1), and the dark theme's blue.
    static constexpr Color kPendingDark = palette::dark::kPending;
    static constexpr Color kAccentDark = palette::dark::kAccent;
    bool marked_ = false;
    std::uint64_t shownFor_ = ~std::uint64_t{0};  // the save's revision last shown
    Language language_ = Language::English;
    Color restFace_;
    int restSize_ = 0;
    engine::FontStyle restBold_ = engine::FontStyle::Normal;
};

// A disc under an icon the themes recolour (white in the dark theme, black in the bright):
// pastel under the black, a deep shade of the same hue under the white, so the icon stands
// out from its disc in both.
class ThemedDisc : public LayoutFit {
public:
    Color bright, dark;

    void LateUpdate() override {
        auto* image = gameObject().GetComponent<engine::Image>();
        if (!image) return;
        const Color want = app().store().GetInt(keys::kDarkmode) == 1 ? dark : bright;
        if (!(image->color == want)) image->color = want;
    }
};

// The rim that marks a card and the component that shows its state.
CardState& MarkState(ui::Node& card, UIController& mainScreen, const std::string& ring) {
    ui::Node rim = card.Child("Rim");
    rim.Fill().Image(ring, palette::kCoralButton).KeepEnds().RaycastTarget(false);
    rim.Get<engine::Image>().SetEnabled(false);
    auto& state = card.Add<CardState>();
    state.face = &card.Get<engine::Image>();
    state.rim = &rim.Get<engine::Image>();
    state.mainScreen = &mainScreen;
    return state;
}

float ColumnX(int column) {
    return kMargin + static_cast<float>(column) * (kColumn + kGap);
}

// How a card that asks for a second press is drawn: a kind's large card or a pill.
struct CardLook {
    const char* face;
    const char* ring;
    float labelLeft;
    float labelRight;  // the name's and the details' room at the right end
    int nameSize;
    int infoSize;
};
constexpr CardLook kKindLook{
    "sprites/ui/kind_card.svg", "sprites/ui/kind_card_ring.svg", kKindLabelLeft, 26, 44, 30};
constexpr CardLook kPillLook{
    "sprites/ui/pill_button.svg", "sprites/ui/pill_ring.svg", kLabelLeft, kNameRight, 40, 30};

// The discs under the kinds' pictures, in the order of kThingKinds.
constexpr std::array<Color, std::tuple_size_v<decltype(kThingKinds)>> kKindDiscs{{
    palette::kCoralSoft,
    palette::kLavenderSoft,
    palette::kMintSoft,
    palette::kSkySoft,
    palette::kButterSoft,
    palette::kCoralSoft,
}};

// A button that asks for a second press: its first two children are the labels the
// confirmation rewrites (name, then the line under it).
ui::Node ConfirmCard(Parts& parts, const ui::Node& sheet, const std::string& name,
                     const std::string& key, float x, float y, float width, float height,
                     const CardLook& look) {
    ui::Node card = InColumn(sheet, name, x, y, width, height);
    card.Image(look.face, palette::kWhite).KeepEnds().Button();
    Themed(card, ThemeRole::Role::Button);
    auto& button = card.Get<engine::Button>();
    UIController& mainScreen = parts.mainScreen;
    button.onClick.AddListener([&mainScreen, &button] {
        // A second press carries the change out: the sheet then gets out of its way.
        const bool confirming =
            mainScreen.confirmTimeRunning && mainScreen.currentlyWaitingButton.TryGet() == &button;
        mainScreen.AreYouSureDialogue(button);
        if (confirming) mainScreen.TriggerPanel(false);
    });
    // The name stands on the middle line and the line under it hangs from there, so the pair
    // stays centred whether the second line wraps or not.
    const float left = look.labelLeft;
    const float labelWidth = width - left - std::min(look.labelRight, kLabelRight);
    ui::Node title = At(card, "Name", left, 0, width - left - look.labelRight, height / 2 - 2);
    Localized(title, parts.texts, key, look.nameSize, palette::kText, TextAnchor::LowerLeft).Bold();
    title.Add<ShrinkToFit>().minSize = 34;
    ui::Node info = At(card, "Details", left, height / 2 + 4, labelWidth, height / 2 - 4);
    // Every language's details ("8 Stufen · 6+ Tage") stay on one line clear of the rounded
    // end on the smallest phones, where hinting at a few pixels per letter makes text up to a
    // tenth wider.
    Localized(info, parts.texts, key + "Info", look.infoSize, palette::kSoftText,
              TextAnchor::UpperLeft);
    info.Add<ShrinkToFit>().minSize = look.infoSize - 4;
    Themed(info, ThemeRole::Role::Caption);
    CardState& state = MarkState(card, mainScreen, look.ring);
    state.button = &button;
    state.countdown = &info.Get<engine::Text>();
    return card;
}

void BuildKinds(Parts& parts, const ui::Node& sheet) {
    for (std::size_t i = 0; i < kThingKinds.size(); ++i) {
        const ThingKind& kind = kThingKinds[i];
        const float x = ColumnX(static_cast<int>(i % 2));
        const float y = kKindsTop + static_cast<float>(i / 2) * (kKindHeight + kKindGap);
        const std::string key(kind.name), icon(kind.icon);
        ui::Node card = ConfirmCard(parts, sheet, std::string(kind.button), key, x, y, kColumn,
                                    kKindHeight, kKindLook);
        engine::App& app = parts.app;
        card.Get<CardState>().chosen = [&app, key] {
            const std::string& current = app.store().GetString(keys::kCurrentThing);
            return current == key || (key == "heart" && current.empty());
        };
        ui::Node picture =
            IconDisc(card, icon + "Disc", icon, kKindDiscLeft, (kKindHeight - kKindDisc) / 2 - 4,
                     kKindDisc, kKindDiscs[i], "icon_" + key);
        // Drawn in its own colours; a kind never completed shows as a silhouette. Either way
        // it stands on a white backing inside a ring of its kind's hue, never on its own hue.
        picture.Get<engine::Image>().color = palette::kWhite;
        picture.Fill(kBackingInset + 2, kBackingInset + 2, kBackingInset + 2, kBackingInset + 2);
        ui::Node backing(*picture.object().parent(), "Backing");
        backing.Fill(kBackingInset, kBackingInset, kBackingInset, kBackingInset)
            .Image("sprites/ui/round_button.svg", palette::kWhite)
            .RaycastTarget(false);
        backing.object().SetAsFirstSibling();
        parts.mainScreen.menuIcons.push_back(&picture.Get<engine::Image>());
        // The kind in play: its rim, and a tick on its picture's lower right.
        const float corner = kKindDiscLeft + kKindDisc - kBadge + 6;
        const float top = (kKindHeight - kKindDisc) / 2 - 4 + kKindDisc - kBadge + 6;
        ui::Node badge = At(card, "Current", corner, top, kBadge, kBadge);
        badge.Image("sprites/ui/badge.svg", palette::kCoralButton).RaycastTarget(false);
        badge.Child("Tick")
            .Fill(10, 10, 10, 10)
            .Image("sprites/ui/icon_tick.svg", palette::kWhite)
            .RaycastTarget(false);
        card.Get<CardState>().badge = &badge.object();
    }
    ui::Node reset = ConfirmCard(parts, sheet, "ResetButton", "reset", ColumnX(0), kThingRowTop,
                                 kColumn, kRowHeight, kPillLook);
    IconDisc(reset, "ResetDisc", "ResetImg", kDiscLeft, (kRowHeight - kDisc) / 2, kDisc,
             palette::kButterSoft, "icon_reset")
        .Add<ThemeRole>()
        .role = ThemeRole::Role::Icon;
    auto& resetDisc = ui::Node(*reset.object().FindChild("ResetDisc")).Add<ThemedDisc>();
    resetDisc.bright = palette::kButterSoft;
    resetDisc.dark = kButterDeep;
}

void BuildLanguages(Parts& parts, const ui::Node& sheet) {
    ui::Node languages = InColumn(sheet, "Languages", kMargin, kLanguagesTop, kInner, kRowHeight);
    struct Choice {
        const char* name;  // each language named in itself, never translated
        const char* language;
    };
    constexpr std::array<Choice, 3> kChoices{{
        {"English", "English"},
        {"Deutsch", "German"},
        {"Français", "French"},
    }};
    const float width = (kInner - 2 * kTileGap) / 3;
    UIController& mainScreen = parts.mainScreen;
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        const std::string language = kChoices[i].language;
        ui::Node tile = At(languages, kChoices[i].name, static_cast<float>(i) * (width + kTileGap),
                           0, width, kRowHeight);
        tile.Image("sprites/ui/tile.svg", palette::kWhite)
            .KeepEnds()
            .Button([&mainScreen, language] { mainScreen.SwitchLanguage(language); });
        Themed(tile, ThemeRole::Role::Button);
        tile.Child("Label").Fill(20, 0, 20, 6).Text(kChoices[i].name, 38, palette::kText);
        const Language mine = ParseLanguage(language);
        MarkState(tile, mainScreen, "sprites/ui/tile_ring.svg").chosen = [&mainScreen, mine] {
            return mainScreen.sysLanguage == mine;
        };
    }
}

// The minigame of the kind in play, on a pill beside the reset: both are about the Thing.
void BuildPlay(Parts& parts, const ui::Node& sheet) {
    UIController& mainScreen = parts.mainScreen;
    ui::Node row = InColumn(sheet, "MinigameButton", ColumnX(1), kThingRowTop, kColumn, kRowHeight);
    row.Image("sprites/ui/pill_button.svg", palette::kWhite).KeepEnds().Button([&mainScreen] {
        mainScreen.PlayMinigame();
    });
    Themed(row, ThemeRole::Role::Button);
    ui::Node label =
        At(row, "Label", kLabelLeft, 0, kColumn - kLabelLeft - kLabelRight, kRowHeight - 8);
    Localized(label, parts.texts, "minigame", 40, palette::kText, TextAnchor::MiddleLeft).Bold();
    label.Add<ShrinkToFit>().minSize = 34;
    IconDisc(row, "MinigameImgDisc", "MinigameImg", kDiscLeft, (kRowHeight - kDisc) / 2, kDisc,
             palette::kLavenderSoft, "icon_play");
}

// The rest of the menu, two to a row: flat tiles, a smaller icon and a label of plain weight,
// so the kinds above keep the eye.
void BuildEntries(Parts& parts, const ui::Node& sheet) {
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        const Entry& entry = kEntries[i];
        const float y = kListTop + static_cast<float>(i / 2) * (kRowHeight + kTileGap);
        ui::Node tile =
            InColumn(sheet, entry.name, ColumnX(static_cast<int>(i % 2)), y, kColumn, kRowHeight);
        tile.Image("sprites/ui/tile.svg", palette::kWhite).KeepEnds().Button();
        ui::Node label =
            At(tile, "Label", kTileLabelLeft, 0, kColumn - kTileLabelLeft - 24, kRowHeight - 6);
        Localized(label, parts.texts, entry.key, 38, palette::kText, TextAnchor::MiddleLeft);
        label.Add<ShrinkToFit>().minSize = 32;
        Themed(tile, ThemeRole::Role::Button);
        // The help's label keeps the colour the bright scene gives it.
        if (std::string_view(entry.name) == "HelpButton") Themed(label, ThemeRole::Role::HelpLabel);
        IconDisc(tile, std::string(entry.image) + "Disc", entry.image, kTileDiscLeft,
                 (kRowHeight - kTileDisc) / 2, kTileDisc, entry.disc, entry.icon);
        entry.wire(parts, tile);
    }
    // The share icon follows the theme on a disc that deepens with it.
    if (engine::GameObject* share = parts.app.Find("ShareImgDisc")) {
        ui::Node(*share->FindChild("ShareImg")).Add<ThemeRole>().role = ThemeRole::Role::Icon;
        auto& disc = ui::Node(*share).Add<ThemedDisc>();
        disc.bright = palette::kMintSoft;
        disc.dark = kMintDeep;
    }
}

// The theme toggle, round in the sheet's top corner. Its icon is an image of its own, not
// the button: the themes swap that picture and leave its colour, so it reads on its disc in
// both themes.
void BuildThemeToggle(Parts& parts, const ui::Node& sheet) {
    UIController& mainScreen = parts.mainScreen;
    // In the sheet's corner across from the menu button, however wide the sheet.
    ui::Node toggle(sheet, "DarkModeButton");
    toggle.Anchor(ui::anchor::TopRight).Pivot(1.0f, 1.0f).Size(150, 150).Pos(-kMargin, -40);
    toggle.Image("sprites/ui/round_button.svg", palette::kWhite).Button([&mainScreen] {
        mainScreen.ToggleDarkMode();
    });
    Themed(toggle, ThemeRole::Role::Button);
    ReaderName(toggle, parts.texts, "readerDarkMode").Get<engine::Accessible>().SetOn(false);
    ui::Node icon = IconDisc(toggle, "DarkModeDisc", "DarkToggleButton", 24, 22, 102,
                             palette::kLavenderSoft, "icon_moon");
    Themed(icon, ThemeRole::Role::ThemeToggle);
}

ui::Node BuildSheet(Parts& parts, ui::Node& panel) {
    ui::Node sheet(panel, "Sheet");
    // A button, which keeps taps between the cards from reaching the screen; in the colour of
    // the screens' background in both themes (its role), so the cards on it, white or black,
    // stand out from it.
    sheet.Anchor(ui::anchor::StretchTop)
        .Pivot(0.5f, 1.0f)
        .Size(0, kSheetHeight)
        .Pos(0, kSheetClosed)
        .Image("sprites/ui/sheet.svg", palette::kCream)
        .Button()
        .NoTransition()
        .NoKeyboardStop();
    sheet.Add<ThemeRole>().role = ThemeRole::Role::Background;
    sheet.Add<SleepWhileAway>();
    // One soft shadow around the sheet's rounded lower edge, never over the sheet itself.
    // As wide as the sheet, which spans the canvas (wider than 1080 on a tablet).
    At(sheet, "Shadow", 0, kSheetHeight - 60, 0, 100)
        .Anchor(ui::anchor::StretchTop)
        .Pivot(0.0f, 1.0f)
        .Pos(0, -(kSheetHeight - 60))
        .Image("sprites/ui/sheet_shadow.svg")
        .RaycastTarget(false);
    // Centred on the column, between the menu button and the theme toggle.
    ui::Node title = InColumn(sheet, "MenuTitle", 214, 40, 1080 - 2 * 214, 150);
    Themed(Localized(title, parts.texts, "menuTitle", 64, palette::kText).Bold(),
           ThemeRole::Role::Text);
    BuildThemeToggle(parts, sheet);
    BuildKinds(parts, sheet);
    InColumn(sheet, "Separator", kMargin, kSeparatorTop, kInner, 4)
        .Image(palette::kLine)
        .Add<ThemeRole>()
        .role = ThemeRole::Role::Separator;
    BuildPlay(parts, sheet);
    BuildLanguages(parts, sheet);
    BuildEntries(parts, sheet);
    return sheet;
}

}  // namespace

void BuildMenu(Parts& parts, ui::Node& canvas) {
    UIController& mainScreen = parts.mainScreen;
    ui::Node panel(canvas, "Panel");
    panel.Fill();
    // The veil over the main screen below the sheet; a tap on it closes the menu. It keeps its
    // own colour in both themes.
    ui::Node escape(panel, "EscapeButton");
    escape.Fill()
        .Image(Color{palette::kVeil.r, palette::kVeil.g, palette::kVeil.b, 0.0f})
        .Button([&mainScreen] { mainScreen.TriggerPanel(false); })
        .NoTransition()
        .NoKeyboardStop()
        .Tag("PersistentButton");
    BuildSheet(parts, panel);
    panel.Add<engine::Animation>().AddClip(
        Slide("Panel", "Sheet", {0, kSheetClosed}, {0, 0})
            .Alpha("EscapeButton",
                   Curve<float>{{0.0f, 0.0f}, {0.3f, palette::kVeil.a, Ease::Out}}));

    // Above the sheet, so its bars can turn into the cross that closes it.
    ui::Node menu = At(canvas, "MenuButton", 40, 40, 150, 150);
    engine::GameObject* veil = &escape.object();
    menu.Image("sprites/ui/round_button.svg", palette::kWhite)
        .Button([&mainScreen, veil] { mainScreen.TriggerPanel(!veil->activeSelf()); })
        .Tag("PersistentButton");
    ReaderName(menu, parts.texts, "menuTitle");
    menu.Add<AlphaButton>();
    menu.Child("PanelImage")
        .Fill(36, 36, 36, 36)
        .Image("sprites/ui/icon_menu.svg", palette::kText)
        .RaycastTarget(false);
    menu.Child("CloseImage")
        .Fill(36, 36, 36, 36)
        .Image("sprites/ui/icon_close.svg",
               {palette::kText.r, palette::kText.g, palette::kText.b, 0.0f})
        .RaycastTarget(false);
    // In step with the sheet: the button steps aside while the sheet's cards pass beneath
    // its corner, and comes back as the cross once they are clear of it (the sheet is then
    // within 20 units of rest), so it never covers a label in either direction.
    constexpr float kAside = 0.012f, kBack = 0.232f;
    menu.Add<engine::Animation>().AddClip(
        Clip("MenuButton", 0.3f)
            .Alpha(
                "",
                Curve<float>{{0.0f, 1.0f}, {kAside, 0.0f}, {kBack, 0.0f}, {0.3f, 1.0f, Ease::Out}})
            .Rotation("PanelImage", Curve<float>{{0.0f, 0.0f}, {kAside, -90.0f}})
            .Alpha("PanelImage", Curve<float>{{0.0f, 1.0f}, {kAside, 0.0f}})
            .Rotation("CloseImage",
                      Curve<float>{{0.0f, 90.0f}, {kBack, 90.0f}, {0.3f, 0.0f, Ease::Out}})
            .Alpha("CloseImage",
                   Curve<float>{{0.0f, 0.0f}, {kBack, 0.0f}, {0.3f, 1.0f, Ease::Out}}));
}

}  // namespace quillory::standard
