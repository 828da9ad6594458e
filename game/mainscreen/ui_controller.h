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
#include "game/language/language.h"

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
class QuoteScreen;
class SoundController;
class Thing;

// "{h}h {m}min {s}s" from the clock's instant until the next local midnight, in real time (so
// on the night the clocks change it is an hour more or less than the wall clock suggests, and
// in an hour that repeats each pass counts from where it truly is); parts truncated.
std::string CountdownText(const engine::ClockReading& now);

// The controller of the main screen. One class; its operations live in files by concern:
//   ui_controller_startup.cpp     construction and start-up
//   ui_controller_navigation.cpp  menu panel, help and achievements screens, quote screen,
//                                 rate request, back key
//   ui_controller_display.cpp     the per-frame countdown and dots, wiggle and particles
//   ui_controller_wait.cpp        the wait entry, error flash, completion banner
//   ui_controller_confirm.cpp     the two-press confirmation of kind changes and resets
//   ui_controller_language.cpp    the language switch
//   ui_controller_theme.cpp       the bright and dark themes
//   achievements/ui_controller_notification.cpp
//                                 the achievement notification screen, the kind icons
//   ui_controller_minigame.cpp    starting the minigame of the current kind
class UIController : public MainScreen {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> errorMsg;
    engine::Ref<engine::GameObject> complete;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::GameObject> countdown;
    bool countdownBig = true;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> helpScreen;
    engine::Ref<engine::GameObject> achievementsScreen;
    engine::Ref<engine::GameObject> achievementNotificationScreen;
    engine::Ref<engine::GameObject> notificationAchievement;
    bool helpScreenOpen = false;
    bool achievementsScreenOpen = false;
    engine::Ref<engine::GameObject> shelfScreen;
    engine::Ref<engine::GameObject> settingsScreen;
    bool shelfScreenOpen = false;
    bool settingsScreenOpen = false;
    engine::Ref<engine::GameObject> menuBtn;
    engine::Ref<engine::GameObject> escapeBtn;
    engine::Ref<Thing> thing;
    engine::Ref<engine::GameObject> quoteScreen;
    Language sysLanguage = Language::English;
    engine::Ref<SoundController> soundCtrl;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::GameObject> rateMessage;
    engine::Sprite darkBtnImg0;                         // set in the scene
    engine::Sprite darkBtnImg1;                         // set in the scene
    std::vector<engine::Ref<engine::Image>> menuIcons;  // set in the scene
    bool quoteScreenActive = true;
    std::vector<engine::Ref<engine::Image>> notifications;  // set in the scene
    engine::Ref<Achievements> achievementCtrl;
    engine::Ref<engine::GameObject> notificationDotsIndicator;
    bool indicatorFadedOut = false;
    engine::ObjectBuilder particlesPrefab;  // set in the scene
    engine::Ref<engine::Canvas> canv;
    bool confirmTimeRunning = false;
    engine::Ref<engine::Button> currentlyWaitingButton;
    std::int32_t confirmTime = 3;
    engine::RoutineHandle confirm;
    std::string original1;
    std::string original2;
    engine::Color bright;
    engine::Color textColor;
    engine::Color menuColor;
    engine::Color countdownColor;
    engine::Color untilColor;
    engine::Color achievementColor;
    engine::Color notificationDotColor;
    engine::Color inputFieldPlaceholderColor;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Wait entry and the Thing's banner.
    void EnterWaitDays();
    engine::Routine FlashError();
    void PlayComplete() override;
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

    // Navigation.
    void TriggerPanel(bool open);
    void HelpScreenActive(bool open);
    void AchievementsScreenActive(bool open);
    void ShelfScreenActive(bool open);
    void SettingsScreenActive(bool open);
    void RemoveQuoteScreen();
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
    // Found once at start-up for the per-frame display.
    struct DisplayParts {
        engine::Ref<QuoteScreen> quote;
        engine::Ref<engine::Text> countdownLabel;
        engine::Ref<engine::Text> indicatorLabel;
        engine::Ref<engine::Animation> indicatorClips;
        std::vector<engine::Image*> marks;  // the dots' lit marks; nullptr where a dot has none
        // The second the clock's instant rounded up to, and the text, when the countdown was
        // last written: the wall time is read and the text made again only for another.
        std::int64_t countdownSecond = 0;
        std::string countdownText;
        bool countdownShown = false;
        // The dots' high score was last given for this count at this save revision.
        int highScoreGiven = -1;
        std::uint64_t highScoreRevision = 0;
        // What the dots and their marks were last set for: the save revision (which decides the
        // lit count) and whether all are dimmed before a first press. Set again only for
        // another, or after a theme repainted the dots.
        struct DotsKey {
            std::uint64_t revision = ~std::uint64_t{0};
            bool dimmed = false;
            bool operator==(const DotsKey&) const = default;
        } dotsSet;
    };
    // The saved values the per-frame display reads, read again only when the save changed.
    struct SavedDisplay {
        std::uint64_t revision = ~std::uint64_t{0};
        bool firstTime = false;  // a wait was entered
        bool thingComplete = false;
        int daysSinceLast = 0;
        int timesButtonPressed = 0;
    };
    const SavedDisplay& Saved();
    SavedDisplay saved_;
    void FindDisplayParts();
    void SlideScreen(engine::GameObject& screen, engine::GameObject& other, bool& openFlag,
                     bool open);
    void BackKey();
    DisplayParts display_;
    void SetLanguageControlsInteractable(bool interactable);
    struct Theme;
    void ApplyTheme(const Theme& theme);
    // Screens hidden at a switch of theme, coloured when next shown.
    std::vector<engine::Ref<engine::GameObject>> themeMissed_;
    bool themeMissedDark_ = false;
    // The error text's authored colour, taken at the first theme pass.
    engine::Color errorColor_;
    bool errorColorTaken_ = false;
    void RecolourMissed();
};

}  // namespace quillory
