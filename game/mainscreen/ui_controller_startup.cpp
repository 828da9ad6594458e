#include "engine/core/app.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/achievements.h"
#include "game/core/saved_keys.h"
#include "game/core/thing.h"
#include "game/mainscreen/calendar_screen.h"
#include "game/core/thing_container.h"
#include "game/language/translation.h"
#include "game/mainscreen/extra_screens.h"
#include "game/mainscreen/minigame_intro.h"
#include "game/mainscreen/ui_controller.h"
#include "game/services/sound_controller.h"

namespace quillory {

namespace {

engine::Color ImageColor(engine::App& app, const char* name) {
    return app.Find(name)->GetComponent<engine::Image>()->color;
}

engine::Color LabelColor(engine::GameObject& object) {
    return object.GetComponent<engine::Text>()->color;
}

}  // namespace

void UIController::Awake() {
    auto& a = app();
    a.time().targetFrameRate = 60;
    helpScreen = a.Find("HelpScreen");
    shelfScreen = a.Find("ShelfScreen");
    settingsScreen = a.Find("SettingsScreen");
    navigation_.calendarScreen = a.Find("CalendarScreen");
    navigation_.calendarPage = a.FindObjectOfType<CalendarPage>(true);
    minigameIntro_ = a.FindObjectOfType<MinigameIntro>(true);
    achievementsScreen = a.Find("AchievementsScreen");
    quoteScreen = a.Find("QuoteScreen");
    ratingCard_.Wire(*a.Find("RateMessage"));
    std::string language = a.store().GetString(keys::kLanguage);
    if (language.empty()) language = a.Service<engine::Platform>().deviceLanguage();
    SwitchLanguage(language);
}

void UIController::Start() {
    auto& a = app();
    auto& store = a.store();
    if (auto* way = newThingButton.TryGet()) {
        for (auto* image : way->GetComponentsInChildren<engine::Image>(true))
            wayPictures_.emplace_back(image);
        for (auto* label : way->GetComponentsInChildren<engine::Text>(true))
            wayLabels_.emplace_back(label);
    }
    // The bright theme as the scene was authored, before any dark theme can be applied.
    bright = ImageColor(a, "HelpScreen");
    textColor = LabelColor(*a.Find("Header"));
    menuColor = ImageColor(a, "PanelImage");
    countdownColor = LabelColor(*a.Find("Countdown"));
    untilColor = LabelColor(*a.Find("until"));
    if (auto* first = a.Find("Achievement0"))
        achievementColor = first->GetComponent<engine::Image>()->color;
    notificationDotColor = ImageColor(a, "Notification (0)");
    inputFieldPlaceholderColor = LabelColor(*a.Find("InputField")->GetChild(0));

    menuBtn = a.Find("MenuButton");
    escapeBtn = a.Find("EscapeButton");
    Translation::Translate(a, LanguageName(sysLanguage));
    btn = a.Find("Button")->GetComponent<engine::Button>();
    inputField = a.FindObjectOfType<engine::InputField>();
    thing = a.FindObjectOfType<Thing>();
    errorMsg = a.Find("Error")->GetComponent<engine::Text>();
    complete = a.Find("Complete");
    countdown = a.Find("Countdown until");
    panel = a.Find("Panel");
    achievementNotificationScreen = a.Find("AchievementNotificationScreen");
    notificationAchievement = achievementNotificationScreen->GetChild(0);
    achievementCard_.Wire(*achievementNotificationScreen);
    achievementNotificationScreen->SetActive(false);
    helpScreenOpen = false;
    achievementCtrl = a.FindObjectOfType<Achievements>();
    notificationDotsIndicator = a.Find("NotificationDotsIndicator");
    notificationDotsIndicator->SetActive(false);
    canv = a.FindObjectOfType<engine::Canvas>();
    soundCtrl = a.FindObjectOfType<SoundController>();
    infoPanel = a.Find("Info");
    infoPanel->SetActive(false);

    engine::Color color = errorMsg->color;
    color.a = 0.0f;
    errorMsg->color = color;
    if (store.GetInt(keys::kThingComplete) == 0) complete->SetActive(false);
    escapeBtn->SetActive(false);
    inputField->gameObject().SetActive(store.GetInt(keys::kFirstTime) == 0);
    WireTheme();
    if (store.GetInt(keys::kDarkmode) == 1) EnableDarkMode();
    UpdateSilhouettes();
    for (const auto& achievement : achievementCtrl->Entries())
        achievement->GetChild(1)->GetComponent<engine::Text>()->fontSize = 40;
    WireDisplayParts();
    // What the confirmations and the screens act on, wired once.
    std::vector<engine::Ref<engine::Button>> languageControls;
    if (auto* languages = a.Find("Languages"))
        for (auto* button : languages->GetComponentsInChildren<engine::Button>(true))
            languageControls.emplace_back(button);
    thingContainer_ = a.FindObjectOfType<ThingContainer>();
    shelfList_ = a.FindObjectOfType<ShelfList>();
    settingsPanel_ = a.FindObjectOfType<SettingsPanel>();
    navigation_.Wire(*panel, *menuBtn, *escapeBtn, inputField.TryGet(), shelfList_.TryGet(),
                     settingsPanel_.TryGet());
    confirmation_.Wire(*this, std::move(languageControls),
                       [this](engine::Button& pressed) { Confirmed(pressed); });
}

}  // namespace quillory
