#include "engine/anim/animation.h"
#include "engine/core/app.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/input_field.h"
#include "game/core/saved_keys.h"
#include "game/mainscreen/extra_screens.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

namespace {

engine::Animation& ClipsOf(engine::GameObject& object) {
    return *object.GetComponent<engine::Animation>();
}

}  // namespace

void UIController::TriggerPanel(bool open) {
    auto& panelClips = ClipsOf(*panel);
    if (panelClips.IsPlaying()) return;
    auto& menuClips = ClipsOf(*menuBtn);
    panelClips["Panel"].Cue(open ? 0.0f : 1.0f, open ? 1.0f : -1.0f);
    // The button keeps the sheet's pace: it stands aside while the cards pass under it.
    menuClips["MenuButton"].Cue(open ? 0.0f : 1.0f, open ? 1.0f : -1.0f);
    try {
        inputField->SetInteractable(!open);
    } catch (const std::exception&) {
    }
    escapeBtn->SetActive(open);
    panelClips.Play("Panel");
    menuClips.Play("MenuButton");
}

// Both screens open by their clip "HelpScreen" played forward; while either clip plays,
// neither screen changes.
void UIController::SlideScreen(engine::GameObject& screen, engine::GameObject& other,
                               bool& openFlag, bool open) {
    if (ClipsOf(screen).IsPlaying() || ClipsOf(other).IsPlaying()) return;
    openFlag = open;
    auto& clips = ClipsOf(screen);
    clips["HelpScreen"].Cue(open ? 0.0f : 1.0f, open ? 1.0f : -1.0f);
    clips.Play();
}

void UIController::HelpScreenActive(bool open) {
    SlideScreen(*helpScreen, *achievementsScreen, helpScreenOpen, open);
}

void UIController::AchievementsScreenActive(bool open) {
    SlideScreen(*achievementsScreen, *helpScreen, achievementsScreenOpen, open);
}

void UIController::ShelfScreenActive(bool open) {
    if (!shelfScreen.TryGet()) return;
    if (open)
        if (auto* list = app().FindObjectOfType<ShelfList>()) list->Refresh();
    SlideScreen(*shelfScreen, *helpScreen, shelfScreenOpen, open);
}

void UIController::SettingsScreenActive(bool open) {
    if (!settingsScreen.TryGet()) return;
    if (open)
        if (auto* panel = app().FindObjectOfType<SettingsPanel>()) panel->Refresh();
    SlideScreen(*settingsScreen, *helpScreen, settingsScreenOpen, open);
}

void UIController::RemoveQuoteScreen() {
    auto& store = app().store();
    ClipsOf(*quoteScreen).Play();
    quoteScreenActive = false;
    if (store.GetInt(keys::kRateMessageDismissed) == 0 && store.GetInt(keys::kAppOpenedBefore) == 1)
        rateMessage->SetActive(true);
    store.SetInt(keys::kAppOpenedBefore, 1);
}

void UIController::DismissRateMessage() {
    app().store().SetInt(keys::kRateMessageDismissed, 1);
    rateMessage->SetActive(false);
}

void UIController::BackKey() {
    if (!app().Service<engine::Input>().GetKeyDown(engine::Key::Escape)) return;
    if (shelfScreenOpen) {
        ShelfScreenActive(false);
    } else if (settingsScreenOpen) {
        SettingsScreenActive(false);
    } else if (helpScreenOpen) {
        HelpScreenActive(false);
    } else if (escapeBtn->activeSelf() && !achievementsScreenOpen) {
        TriggerPanel(false);
    } else if (achievementsScreenOpen) {
        AchievementsScreenActive(false);
    } else if (!escapeBtn->activeSelf() && !ClipsOf(*panel).IsPlaying()) {
        // On the bare main screen the back key sends the game to the background, as a phone's
        // home would; it does not end it.
        app().Service<engine::Platform>().MoveToBackground();
    }
}

}  // namespace quillory
