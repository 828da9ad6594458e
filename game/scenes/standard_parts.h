#pragma once

#include "engine/core/scene.h"
#include "game/scenes/standard_widgets.h"

// The parts of the main screen, each built onto the canvas in drawing order by BuildStandard.
namespace quillory {
struct ThingKind;
}

namespace quillory::standard {

// The row of seven Evolution Dots and the indicator that counts them once all are lit.
void BuildDots(Parts& parts, ui::Node& canvas);
// The burst thrown from a tap on a complete Thing.
engine::ObjectBuilder SparkleBurst(engine::App& app);
// The larger burst of the press that completes a Thing, from the Thing's middle.
engine::ObjectBuilder CompletionBurst(engine::App& app);

// The line that says the progress cannot be saved, or that a backup was brought back.
void BuildSaveNotice(Parts& parts, ui::Node& canvas);

// The statistics card that a long press on the Thing opens.
void BuildInfoPanel(Parts& parts, ui::Node& canvas);

// The menu: its veil, the sheet that drops in, and the button that opens and closes it.
void BuildMenu(Parts& parts, ui::Node& canvas);

// The full screens opened from the menu.
void BuildHelpScreen(Parts& parts, ui::Node& canvas);
void BuildAchievementsScreen(Parts& parts, ui::Node& canvas);
void BuildShelfScreen(Parts& parts, ui::Node& canvas);
void BuildSettingsScreen(Parts& parts, ui::Node& canvas);
// The calendar of the days the player came back, opened from the menu and the shelf.
void BuildCalendarScreen(Parts& parts, ui::Node& canvas);
// A full screen in the background colour that slides in from the right: title, close button,
// divider and the scroll view it returns, in that child order.
ui::Node FullScreen(Parts& parts, ui::Node& canvas, const std::string& name,
                    const std::string& prefix, const std::string& titleKey,
                    std::function<void()> close);
// One achievement card: icon, title, description and completion mark, in that child order.
// A listed card is an `Achievement` with the locked and earned looks; the notification's is not.
ui::Node AchievementCard(const Parts& parts, const ui::Node& parent, std::string name, int index,
                         float x, float y, float width, bool listed);
// The picture of achievement `index`.
std::string AchievementIcon(int index);

// The request for a store rating shown on later starts.
void BuildRateMessage(Parts& parts, ui::Node& canvas);
// The screen that announces a newly earned achievement.
void BuildNotificationScreen(Parts& parts, ui::Node& canvas);
// The share sheet the game draws where the device has none.
void BuildShareSheet(Parts& parts, ui::Node& canvas);
// The sheet that says where a finished Thing's picture went ("PictureSheet").
void BuildPictureSheet(Parts& parts, ui::Node& canvas);
// Puts Sharing on a control and binds its click to share, or to rate.
void ShareControl(ui::Node& control);
void RateControl(Parts& parts, ui::Node& control);
// The card that tells a minigame's goal before its first play, and its parts that help shows.
void BuildMinigameIntro(Parts& parts, ui::Node& canvas);
std::string MinigamePicture(const ThingKind& kind);
std::string MinigameGoalKey(const ThingKind& kind);
// The quotation that covers the main screen at every start.
void BuildQuoteScreen(Parts& parts, ui::Node& canvas);

}  // namespace quillory::standard
