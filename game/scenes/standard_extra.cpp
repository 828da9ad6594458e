#include <functional>

#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/mainscreen/extra_screens.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_parts.h"

namespace quillory::standard {

using engine::TextAnchor;

namespace {

constexpr float kWidth = 1000.0f;
constexpr float kRow = 150.0f;
constexpr float kLabelLeft = 136.0f;
constexpr float kValueWidth = 110.0f;  // "On", "Aus", "Non" at the card's right end
constexpr float kValueRoom = kValueWidth + 12.0f;

// A wide card with an icon, its name and a line under it, like the full reset's.
ui::Node Card(Parts& parts, const ui::Node& parent, const std::string& name, const std::string& key,
              const std::string& icon, engine::Color disc, std::function<void()> onClick,
              float valueRoom = 0.0f) {
    ui::Node card = Pill(parent, name, 0, 0, kWidth, kRow, std::move(onClick));
    ui::Node title = At(card, "Name", kLabelLeft, 0, kWidth - kLabelLeft - 40 - valueRoom, 73);
    Localized(title, parts.texts, key, 40, palette::kText, TextAnchor::LowerLeft).Bold();
    ui::Node details =
        At(card, "Details", kLabelLeft, 77, kWidth - kLabelLeft - 40 - valueRoom, 73);
    Localized(details, parts.texts, key + "Info", 32, palette::kSoftText, TextAnchor::UpperLeft);
    IconDisc(card, name + "Disc", name + "Img", 24, 31, 88, disc, icon);
    return card;
}

// The value a setting has now, at the card's right end.
void Value(const ui::Node& card, const std::string& name) {
    At(card, name, kWidth - kValueWidth - 36, 0, kValueWidth, kRow - 8)
        .Text("", 40, palette::kText, TextAnchor::MiddleRight)
        .Bold()
        .RaycastTarget(false);
}

}  // namespace

void BuildShelfScreen(Parts& parts, ui::Node& canvas) {
    UIController& mainScreen = parts.mainScreen;
    ui::Node scroll = FullScreen(parts, canvas, "ShelfScreen", "Shelf", "shelfTitle",
                                 [&mainScreen] { mainScreen.ShelfScreenActive(false); });
    ui::Node(*scroll.object().parent()).Add<ScreenTheme>().mainScreen = &mainScreen;
    ui::Node content =
        scroll.Content().Vertical(20, {0, 0, 12, 40}).ControlChildSize(true, false).FitContent();
    auto& list = content.Add<ShelfList>();
    list.mainScreen = &mainScreen;

    ui::Node empty(content, "ShelfEmpty");
    empty.Size(kWidth, 420);
    Localized(empty, parts.texts, "shelfEmpty", 44, palette::kText, TextAnchor::MiddleCenter)
        .LineSpacing(1.1f);
    list.empty = &empty.object();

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
    ui::Node(*scroll.object().parent()).Add<ScreenTheme>().mainScreen = &mainScreen;
    ui::Node content =
        scroll.Content().Vertical(20, {0, 0, 12, 40}).ControlChildSize(true, false).FitContent();
    auto& panel = content.Add<SettingsPanel>();
    panel.mainScreen = &mainScreen;
    SettingsPanel* settings = &panel;

    Value(Card(
              parts, content, "SoundButton", "settingSound", "icon_sound", palette::kSkySoft,
              [settings] { settings->ToggleSound(); }, kValueRoom),
          "SoundValue");
    Value(Card(
              parts, content, "ReminderButton", "settingReminder", "icon_bell", palette::kCoralSoft,
              [settings] { settings->ToggleReminder(); }, kValueRoom),
          "ReminderValue");

    // The reminder's time, half an hour a step either way.
    ui::Node time = At(content, "ReminderTime", 0, 0, kWidth, kRow);
    time.Image("sprites/ui/pill_button.svg", palette::kWhite).KeepEnds().Tag("ShelfCard");
    ui::Node name = At(time, "Name", 40, 0, kWidth - 520, kRow - 8);
    Localized(name, parts.texts, "settingReminderTime", 40, palette::kText, TextAnchor::MiddleLeft)
        .Bold();
    const auto step = [&](const std::string& id, float x, const char* sign, int minutes) {
        ui::Node round = At(time, id, x, 15, 120, 120);
        // On a disc of its own colour in both themes, so it stands out on the row.
        round.Image("sprites/ui/round_button.svg", palette::kLavenderSoft)
            .Button([settings, minutes] { settings->ShiftReminder(minutes); })
            .Tag("PersistentButton");
        round.Child("Label").Fill(0, 0, 0, 8).Text(sign, 56, palette::kText).Bold();
    };
    step("ReminderEarlier", kWidth - 440, "-", -30);
    At(time, "ReminderTimeValue", kWidth - 310, 0, 160, kRow - 8)
        .Text("13:00", 44, palette::kText)
        .Bold()
        .RaycastTarget(false);
    step("ReminderLater", kWidth - 140, "+", 30);

    Value(Card(
              parts, content, "ReducedMotionButton", "settingMotion", "icon_sun",
              palette::kMintSoft, [settings] { settings->ToggleReducedMotion(); }, kValueRoom),
          "ReducedMotionValue");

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
