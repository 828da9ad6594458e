/*
 * Slides the menu's sheet and the full screens by running a clip forwards to open and backwards to
 * close, with an open flag for each full screen. A running clip acts as the lock: a request that
 * meets one is dropped, not queued. Flags change as a slide starts, so BackKey reads the state
 * being moved to. Wire stores the objects that TriggerPanel and BackKey dereference, so it has to
 * run before either.
 */
#include "game/mainscreen/navigation.h"

#include "engine/anim/animation.h"
#include "engine/core/app.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/input_field.h"
#include "game/mainscreen/calendar_screen.h"
#include "game/mainscreen/extra_screens.h"

namespace quillory {

namespace {

// The object must carry an Animation, since the result is dereferenced without a test.
engine::Animation& ClipsOf(engine::GameObject& object) {
    return *object.GetComponent<engine::Animation>();
}

}  // namespace

void Navigation::Wire(engine::GameObject& panelObject, engine::GameObject& menuButtonObject,
                      engine::GameObject& escapeButtonObject, engine::InputField* waitEntry,
                      ShelfList* shelfList, SettingsPanel* settingsPanel) {
    panel = &panelObject;
    menuButton = &menuButtonObject;
    escapeButton = &escapeButtonObject;
    waitEntry_ = waitEntry;
    shelfList_ = shelfList;
    settingsPanel_ = settingsPanel;
}

void Navigation::TriggerPanel(bool open) {
    auto& panelClips = ClipsOf(*panel);
    if (panelClips.IsPlaying()) return;
    auto& menuClips = ClipsOf(*menuButton);
    // Opening starts at 0 with speed 1, closing at 1 with speed -1, so a single clip serves both
    // ways.
    panelClips["Panel"].Cue(open ? 0.0f : 1.0f, open ? 1.0f : -1.0f);
    // The button keeps the sheet's pace: it stands aside while the cards pass under it.
    menuClips["MenuButton"].Cue(open ? 0.0f : 1.0f, open ? 1.0f : -1.0f);
    // A scene without the wait entry still opens and closes its menu.
    if (auto* field = waitEntry_.TryGet()) field->SetInteractable(!open);
    // Doubles as the menu's open flag, which BackKey reads. It goes off as closing begins, so
    // BackKey also checks the sheet's clip: a second Escape during the slide does not send the
    // game to the background.
    escapeButton->SetActive(open);
    panelClips.Play("Panel");
    menuClips.Play("MenuButton");
}

// Both screens open by their clip "HelpScreen" played forward; while either clip plays,
// neither screen changes.
void Navigation::SlideScreen(engine::GameObject& screen, engine::GameObject& other, bool& openFlag,
                             bool open) {
    if (ClipsOf(screen).IsPlaying() || ClipsOf(other).IsPlaying()) return;
    // Set after the check, so a refused request leaves the flag as it was.
    openFlag = open;
    auto& clips = ClipsOf(screen);
    clips["HelpScreen"].Cue(open ? 0.0f : 1.0f, open ? 1.0f : -1.0f);
    clips.Play();
}

void Navigation::HelpScreenActive(bool open) {
    SlideScreen(*helpScreen, *achievementsScreen, helpScreenOpen, open);
}

void Navigation::AchievementsScreenActive(bool open) {
    SlideScreen(*achievementsScreen, *helpScreen, achievementsScreenOpen, open);
}

void Navigation::ShelfScreenActive(bool open) {
    if (!shelfScreen.TryGet()) return;
    // Refreshed before the slide starts, so the cards are current while the screen comes into
    // view.
    if (open)
        if (auto* list = shelfList_.TryGet()) list->Refresh();
    SlideScreen(*shelfScreen, *helpScreen, shelfScreenOpen, open);
}

void Navigation::SettingsScreenActive(bool open) {
    if (!settingsScreen.TryGet()) return;
    if (open)
        if (auto* settings = settingsPanel_.TryGet()) settings->Refresh();
    SlideScreen(*settingsScreen, *helpScreen, settingsScreenOpen, open);
}

void Navigation::CalendarScreenActive(bool open) {
    if (!calendarScreen.TryGet()) return;
    // Tested before SlideScreen sets the flag: asking again while the calendar is open does not
    // call the page's Open a second time.
    if (open && !calendarScreenOpen)
        if (auto* page = calendarPage.TryGet()) page->Open();
    SlideScreen(*calendarScreen, *helpScreen, calendarScreenOpen, open);
}

void Navigation::RemoveQuoteScreen() {
    ClipsOf(*quoteScreen).Play();
    quoteScreenActive = false;
}

void Navigation::BackKey(engine::App& app) {
    if (!app.Service<engine::Input>().GetKeyDown(engine::Key::Escape)) return;
    if (calendarScreenOpen) {
        CalendarScreenActive(false);
    } else if (shelfScreenOpen) {
        ShelfScreenActive(false);
    } else if (settingsScreenOpen) {
        SettingsScreenActive(false);
    } else if (helpScreenOpen) {
        HelpScreenActive(false);
    } else if (escapeButton->activeSelf() && !achievementsScreenOpen) {
        TriggerPanel(false);
    } else if (achievementsScreenOpen) {
        // The menu's branch above gives way while this screen is open, so Escape closes the
        // achievements first and the sheet on a later press.
        AchievementsScreenActive(false);
    } else if (!escapeButton->activeSelf() && !ClipsOf(*panel).IsPlaying()) {
        // On the bare main screen the back key sends the game to the background, as a phone's
        // home would; it does not end it.
        app.Service<engine::Platform>().MoveToBackground();
    }
}

}  // namespace quillory
