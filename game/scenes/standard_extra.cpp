#include <functional>

#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/mainscreen/extra_screens.h"
#include "game/mainscreen/picture_share.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_parts.h"
#include "game/scenes/standard_text_fit.h"

namespace quillory::standard {

using engine::TextAnchor;

namespace {

constexpr float kWidth = 1000.0f;
constexpr float kRow = 150.0f;
constexpr float kDiscLeft = 24.0f;
constexpr float kDisc = 88.0f;
constexpr float kLabelLeft = 136.0f;
constexpr float kLabelRight = 40.0f;
// The switch at a setting's right end, its knob inset in its track.
constexpr float kTrackWidth = 128.0f;
constexpr float kTrackHeight = 72.0f;
constexpr float kKnobInset = 6.0f;
constexpr float kSwitchRight = 30.0f;
// The labels end a little before the switch; they keep kLabelRight of their own.
constexpr float kSwitchRoom = kTrackWidth + kSwitchRight + 12.0f - kLabelRight;
// The reminder's time between its two steps, each a round control of its own.
constexpr float kStep = 130.0f;
constexpr float kStepRight = 20.0f;
constexpr float kTimeWidth = 150.0f;

// A wide card with an icon, its name and a line under it, like the full reset's.
ui::Node Card(Parts& parts, const ui::Node& parent, const std::string& name, const std::string& key,
              const std::string& icon, engine::Color disc, std::function<void()> onClick,
              float valueRoom = 0.0f) {
    ui::Node card = Pill(parent, name, 0, 0, kWidth, kRow, std::move(onClick));
    const float labelWidth = kWidth - kLabelLeft - kLabelRight - valueRoom;
    ui::Node title = At(card, "Name", kLabelLeft, 0, labelWidth, 73);
    Localized(title, parts.texts, key, 40, palette::kText, TextAnchor::LowerLeft).Bold();
    ui::Node details = At(card, "Details", kLabelLeft, 77, labelWidth, 73);
    Localized(details, parts.texts, key + "Info", 32, palette::kSoftText, TextAnchor::UpperLeft);
    // Beside a switch the line stays one line, smaller where a language needs it.
    if (valueRoom > 0.0f) details.Add<ShrinkToFit>().minSize = 28;
    IconDisc(card, name + "Disc", name + "Img", kDiscLeft, (kRow - kDisc) / 2, kDisc, disc, icon);
    return card;
}

// The state of a setting at the card's right end: a switch, its knob to the right and coral
// while on, to the left and grey while off (the settings screen sets both). The word for the
// state ("On", "Aus", "Non") stays with it as its text, not drawn.
void Switch(const ui::Node& card, const std::string& name) {
    ui::Node track = At(card, name + "Switch", kWidth - kSwitchRight - kTrackWidth,
                        (kRow - kTrackHeight) / 2, kTrackWidth, kTrackHeight);
    track.Image("sprites/ui/switch_track.svg", palette::kSwitchOffTrack)
        .KeepEnds()
        .RaycastTarget(false);
    const float knob = kTrackHeight - 2 * kKnobInset;
    At(track, "Knob", kKnobInset, kKnobInset, knob, knob)
        .Image("sprites/ui/switch_knob.svg", palette::kSwitchOffKnob)
        .RaycastTarget(false);
    ui::Node word =
        At(card, name + "Value", kWidth - kSwitchRight - kTrackWidth, 0, kTrackWidth, kRow - 8);
    word.Text("", 40, palette::kText, TextAnchor::MiddleRight).Bold().RaycastTarget(false);
    word.Get<engine::Text>().SetEnabled(false);
}

}  // namespace

void BuildShelfScreen(Parts& parts, ui::Node& canvas) {
    UIController& mainScreen = parts.mainScreen;
    ui::Node scroll = FullScreen(parts, canvas, "ShelfScreen", "Shelf", "shelfTitle",
                                 [&mainScreen] { mainScreen.ShelfScreenActive(false); });
    ui::Node content =
        scroll.Content().Vertical(20, {0, 0, 12, 40}).ControlChildSize(true, false).FitContent();
    auto& list = content.Add<ShelfList>();
    list.mainScreen = &mainScreen;
    list.pictureSheet = parts.pictureSheet;

    ui::Node empty(content, "ShelfEmpty");
    empty.Size(kWidth, 420);
    Themed(Localized(empty, parts.texts, "shelfEmpty", 44, palette::kText, TextAnchor::MiddleCenter)
               .LineSpacing(1.1f),
           ThemeRole::Role::Text);
    list.empty = &empty.object();

    // The days they grew on, month by month.
    Card(parts, content, "ShelfCalendarButton", "calendar", "icon_calendar", palette::kButterSoft,
         [&mainScreen] { mainScreen.CalendarScreenActive(true); });

    // Clearing throws every finished Thing away, so it asks for a second press.
    ui::Node clear = Card(parts, content, "ClearShelfButton", "shelfClear", "icon_reset",
                          palette::kButterSoft, {});
    auto& button = clear.Get<engine::Button>();
    button.onClick.AddListener([&mainScreen, &button] { mainScreen.AreYouSureDialogue(button); });
    list.clear = &clear.object();
}

void BuildSettingsScreen(Parts& parts, ui::Node& canvas) {
    UIController& mainScreen = parts.mainScreen;
    ui::Node scroll = FullScreen(parts, canvas, "SettingsScreen", "Settings", "settingsTitle",
                                 [&mainScreen] { mainScreen.SettingsScreenActive(false); });
    ui::Node content =
        scroll.Content().Vertical(20, {0, 0, 12, 40}).ControlChildSize(true, false).FitContent();
    auto& panel = content.Add<SettingsPanel>();
    panel.mainScreen = &mainScreen;
    SettingsPanel* settings = &panel;

    Switch(Card(
               parts, content, "SoundButton", "settingSound", "icon_sound", palette::kSkySoft,
               [settings] { settings->ToggleSound(); }, kSwitchRoom),
           "Sound");
    Switch(Card(
               parts, content, "ReminderButton", "settingReminder", "icon_bell",
               palette::kCoralSoft, [settings] { settings->ToggleReminder(); }, kSwitchRoom),
           "Reminder");

    // The reminder's time, half an hour a step either way; its name starts where the other
    // cards' names do, after an icon of its own.
    ui::Node time = At(content, "ReminderTime", 0, 0, kWidth, kRow);
    Themed(time.Image("sprites/ui/pill_button.svg", palette::kWhite).KeepEnds(),
           ThemeRole::Role::Card);
    IconDisc(time, "ReminderTimeDisc", "ReminderTimeImg", kDiscLeft, (kRow - kDisc) / 2, kDisc,
             palette::kLavenderSoft, "icon_clock");
    const float later = kWidth - kStepRight - kStep;
    const float earlier = later - kTimeWidth - kStep;
    ui::Node name = At(time, "Name", kLabelLeft, 0, earlier - kLabelLeft - 12, kRow - 8);
    Themed(Localized(name, parts.texts, "settingReminderTime", 40, palette::kText,
                     TextAnchor::MiddleLeft)
               .Bold(),
           ThemeRole::Role::Text);
    name.Add<ShrinkToFit>().minSize = 32;
    const auto step = [&](const std::string& id, float x, const char* sign, int minutes) {
        ui::Node round = At(time, id, x, (kRow - kStep) / 2, kStep, kStep);
        // On a disc of its own colour in both themes, so it stands out on the row.
        round.Image("sprites/ui/round_button.svg", palette::kLavenderSoft)
            .Button([settings, minutes] { settings->ShiftReminder(minutes); })
            .Tag("PersistentButton");
        round.Child("Label").Fill(0, 0, 0, 10).Text(sign, 60, palette::kText).Bold();
    };
    step("ReminderEarlier", earlier, "\u2212", -30);  // a true minus sign, as wide as the plus
    Themed(At(time, "ReminderTimeValue", earlier + kStep, 0, kTimeWidth, kRow - 8)
               .Text("13:00", 44, palette::kText)
               .Bold()
               .RaycastTarget(false),
           ThemeRole::Role::Text);
    step("ReminderLater", later, "+", 30);

    Switch(Card(
               parts, content, "ReducedMotionButton", "settingMotion", "icon_sun",
               palette::kMintSoft, [settings] { settings->ToggleReducedMotion(); }, kSwitchRoom),
           "ReducedMotion");

    // The whole game to a file beside the save, and back. Bringing one back replaces the game
    // in play, so it asks for a second press, as a reset does.
    for (const char* name : {"BackupExportButton", "BackupImportButton"}) {
        const bool out = std::string(name) == "BackupExportButton";
        ui::Node card = Card(parts, content, name, out ? "backupExport" : "backupImport",
                             out ? "icon_share" : "icon_reset", palette::kButterSoft,
                             out ? std::function<void()>([settings] { settings->Export(); })
                                 : std::function<void()>());
        if (!out) {
            auto& button = card.Get<engine::Button>();
            button.onClick.AddListener(
                [&mainScreen, &button] { mainScreen.AreYouSureDialogue(button); });
        }
        // Room for a path on two lines.
        card.object().GetChild(1)->GetComponent<engine::Text>()->fontSize = 28;
    }
}

}  // namespace quillory::standard
