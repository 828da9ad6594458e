#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/calendar/clock.h"
#include "engine/calendar/date.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "game/core/main_screen.h"
#include "game/core/run.h"
#include "game/language/language.h"
#include "game/mainscreen/achievement_card.h"
#include "game/mainscreen/confirmation.h"
#include "game/mainscreen/countdown.h"
#include "game/mainscreen/dots_row.h"
#include "game/mainscreen/navigation.h"
#include "game/mainscreen/rating_card.h"
#include "game/mainscreen/theme.h"

namespace engine {
class Animation;
class Button;
class Canvas;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace quillory {

class Achievements;
class MinigameIntro;
class QuoteScreen;
class SettingsPanel;
class ShelfList;
class SoundController;
class Thing;
class ThingContainer;

// The controller of the main screen. One class; its operations live in files by concern:
//   ui_controller_startup.cpp     construction and start-up
//   ui_controller_navigation.cpp  menu panel, help and achievements screens, quote screen,
//                                 rate request, back key
//   ui_controller_display.cpp     the per-frame countdown and dots, wiggle and particles
//   ui_controller_wait.cpp        the wait entry, error flash, completion banner
//   ui_controller_confirm.cpp     the two-press confirmation of kind changes and resets
//   ui_controller_language.cpp    the language switch
//   ui_controller_theme.cpp       the bright and dark themes
//   ui_controller_notification.cpp  the achievement card, the kind icons
//   ui_controller_minigame.cpp    starting the minigame of the current kind
class UIController : public MainScreen {
    // The parts that own a concern of the screen, each with its own state; wired once at
    // start-up. Declared first: fields below name their state.
    Countdown countdown_;
    DotsRow dots_;
    AchievementCard achievementCard_;
    Navigation navigation_;
    Confirmation confirmation_;
    RatingCard ratingCard_;
    ThemePainter theme_;
    engine::Ref<MinigameIntro> minigameIntro_;  // the card before a kind's first minigame

public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> errorMsg;
    engine::Ref<engine::GameObject> complete;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::GameObject> countdown;
    bool& countdownBig = countdown_.big;
    engine::Ref<engine::GameObject>& panel = navigation_.panel;
    engine::Ref<engine::GameObject>& helpScreen = navigation_.helpScreen;
    engine::Ref<engine::GameObject>& achievementsScreen = navigation_.achievementsScreen;
    engine::Ref<engine::GameObject> achievementNotificationScreen;
    engine::Ref<engine::GameObject> notificationAchievement;
    bool& helpScreenOpen = navigation_.helpScreenOpen;
    bool& achievementsScreenOpen = navigation_.achievementsScreenOpen;
    engine::Ref<engine::GameObject>& shelfScreen = navigation_.shelfScreen;
    engine::Ref<engine::GameObject>& settingsScreen = navigation_.settingsScreen;
    bool& shelfScreenOpen = navigation_.shelfScreenOpen;
    bool& settingsScreenOpen = navigation_.settingsScreenOpen;
    engine::Ref<engine::GameObject>& menuBtn = navigation_.menuButton;
    engine::Ref<engine::GameObject>& escapeBtn = navigation_.escapeButton;
    engine::Ref<Thing> thing;
    engine::Ref<engine::GameObject>& quoteScreen = navigation_.quoteScreen;
    Language sysLanguage = Language::English;
    engine::Ref<SoundController> soundCtrl;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::GameObject>& rateMessage = ratingCard_.card;
    engine::Sprite& darkBtnImg0 = theme_.darkButtonSprite;    // set in the scene
    engine::Sprite& darkBtnImg1 = theme_.brightButtonSprite;  // set in the scene
    std::vector<engine::Ref<engine::Image>> menuIcons;        // set in the scene
    bool& quoteScreenActive = navigation_.quoteScreenActive;
    std::vector<engine::Ref<engine::Image>> notifications;  // set in the scene
    engine::Ref<Achievements> achievementCtrl;
    engine::Ref<engine::GameObject> notificationDotsIndicator;
    bool& indicatorFadedOut = dots_.indicatorFadedOut;
    engine::ObjectBuilder particlesPrefab;  // set in the scene
    // The completion's moment: the way on that arrives last and the burst at the swell's
    // peak; set in the scene.
    engine::Ref<engine::GameObject> newThingButton;
    engine::ObjectBuilder completeBurst;
    engine::Ref<engine::Canvas> canv;
    bool& confirmTimeRunning = confirmation_.running;
    engine::Ref<engine::Button>& currentlyWaitingButton = confirmation_.waiting;
    std::int32_t& confirmTime = confirmation_.seconds;
    engine::RoutineHandle& confirm = confirmation_.routine;
    std::string& original1 = confirmation_.firstLabel;
    std::string& original2 = confirmation_.secondLabel;
    engine::Color& bright = theme_.bright;
    engine::Color& textColor = theme_.textColor;
    engine::Color& menuColor = theme_.menuColor;
    engine::Color& countdownColor = theme_.countdownColor;
    engine::Color& untilColor = theme_.untilColor;
    engine::Color& achievementColor = theme_.achievementColor;
    engine::Color& notificationDotColor = theme_.notificationDotColor;
    engine::Color& inputFieldPlaceholderColor = theme_.inputFieldPlaceholderColor;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Wait entry and the Thing's banner.
    void EnterWaitDays();
    engine::Routine FlashError();
    void PlayComplete() override;
    void HideComplete() override;
    void ButtonInteractable(bool interactable) override;
    void CountdownActive(bool active) override;
    void ShowWaitEntry() override;

    // Countdown and dots.
    void CountdownBig(bool big);
    engine::Routine NotificationsAnimation();
    engine::Routine FadeOutNotifDotsIndicator();
    void ButtonAnimation() override;
    void WiggleThing();
    engine::Routine DestroyParticles(engine::Ref<engine::GameObject> particles);
    // True while a completion is being staged.
    bool StagingComplete() const { return staging_; }

    // Navigation.
    void TriggerPanel(bool open);
    void HelpScreenActive(bool open);
    void AchievementsScreenActive(bool open);
    void ShelfScreenActive(bool open);
    void SettingsScreenActive(bool open);
    void CalendarScreenActive(bool open);
    void RemoveQuoteScreen();
    // The theme toggle read as a switch that is on in the dark theme.
    void ReadDarkMode(bool on);
    void DismissRateMessage();

    // Two-press confirmation.
    void AreYouSureDialogue(engine::Button& pressedBtn);
    engine::Routine ConfirmTime(engine::Ref<engine::Button> pressedBtn);

    // The achievement notification screen.
    void PlayAchievementComplete();
    void ModifyAchievementNotifScreen(engine::GameObject& achievedAchievement);
    engine::Routine AchievementNotificationAfterQuoteScreen();
    engine::Routine DeactivateAchievementNotifScreen();
    void UpdateSilhouettes() override;

    // Themes.
    void EnableDarkMode();
    void DisableDarkMode();
    void ToggleDarkMode();

    // Language.
    void SwitchLanguage(const std::string& language);

    // Minigames.
    void PlayMinigame();

private:
    // Set after the first frame's update: a completion from then on is the player's press and
    // is staged; one found as the scene starts shows at once.
    bool live_ = false;
    bool staging_ = false;
    // The way on's pictures and words, hidden as a completion begins; gathered at start-up.
    std::vector<engine::Ref<engine::Image>> wayPictures_;
    std::vector<engine::Ref<engine::Text>> wayLabels_;
    engine::Routine StageCompletion();
    // The run the countdown and the dots show, read again only when the save changed.
    SavedRunMemo savedRun_;
    engine::Ref<QuoteScreen> quote_;
    void WireDisplayParts();
    // What a confirmed button does.
    void Confirmed(engine::Button& pressedBtn);
    // Wired once at start-up: what the confirmations act on.
    engine::Ref<ThingContainer> thingContainer_;
    engine::Ref<ShelfList> shelfList_;
    engine::Ref<SettingsPanel> settingsPanel_;
    engine::Ref<engine::Text> butterflyLabel_;
    void WireTheme();
};

}  // namespace quillory
