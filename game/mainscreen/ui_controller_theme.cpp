#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "game/core/achievements.h"
#include "game/core/saved_keys.h"
#include "game/core/thing.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

namespace {

using engine::Color;

constexpr Color kDarkGrey{0.16f, 0.16f, 0.16f, 1.0f};
constexpr Color kAccentBlue{0.0f, 0.58f, 1.0f, 1.0f};
constexpr Color kLightBlue{0.4f, 0.8f, 0.9f, 1.0f};
// The error text on the dark grey: a deep red reads only 2.9 : 1 there.
// The completion ribbon darkened under the dark theme's white caption (about 4.9 : 1).
constexpr Color kRibbonDark{0.78f, 0.45f, 0.5f, 1.0f};
constexpr Color kErrorLight{1.0f, 0.541f, 0.584f, 1.0f};  // #FF8A95
constexpr Color kInfoGrey{0.1037f, 0.1037f, 0.1037f, 1.0f};
constexpr Color kFieldGrey{0.4745f, 0.4745f, 0.4745f, 1.0f};
constexpr Color kPlaceholderGrey{0.6901961f, 0.6901961f, 0.6901961f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr const char* kPersistent = "PersistentButton";

engine::Image& ImageOn(engine::GameObject& object) {
    return *object.GetComponent<engine::Image>();
}

// Labels under an object, itself included: active ones only, as the switch sees them.
std::vector<engine::Text*> LabelsUnder(engine::GameObject& object) {
    return object.GetComponentsInChildren<engine::Text>();
}

// The label of an object: its own, or (as on a banner) its first child's, shown or not.
engine::Text& LabelOn(engine::GameObject& object) {
    if (auto* own = object.GetComponent<engine::Text>()) return *own;
    return *object.GetComponentInChildren<engine::Text>(true);
}

bool UnderAButton(const engine::GameObject& object) {
    return object.GetComponentInParent<engine::Button>() != nullptr;
}

}  // namespace

// The two themes walk the same targets in the same order; only the colours differ.
struct UIController::Theme {
    bool dark;
    Color pick(Color inDark, Color inBright) const { return dark ? inDark : inBright; }
};

void UIController::ToggleDarkMode() {
    auto& store = app().store();
    store.SetInt(keys::kDarkModeSwitchedSinceEntering,
                 store.GetInt(keys::kDarkModeSwitchedSinceEntering) + 1);
    // Saved before the theme is applied: the heart's pictures follow the saved choice.
    if (store.GetInt(keys::kDarkmode) == 1) {
        store.SetInt(keys::kDarkmode, 0);
        DisableDarkMode();
    } else {
        store.SetInt(keys::kDarkmode, 1);
        EnableDarkMode();
    }
}

void UIController::EnableDarkMode() {
    ApplyTheme(Theme{true});
}

void UIController::DisableDarkMode() {
    ApplyTheme(Theme{false});
}

void UIController::ApplyTheme(const Theme& theme) {
    auto& a = app();
    auto& store = a.store();
    if (theme.dark) {
        store.SetInt(keys::kDarkmodeDiscovered, 1);
        store.SetInt(keys::kDarkmodeEnabled, 1);
    } else {
        store.SetInt(keys::kDarkmodeEnabled, 0);
    }
    if (auto* camera = engine::Camera::Main(a))
        camera->backgroundColor = theme.pick(kDarkGrey, bright);
    for (auto& dot : notifications) dot->color = theme.pick(kWhite, notificationDotColor);
    display_.dotsSet = {};  // their alphas are set again in the next update
    LabelOn(*notificationDotsIndicator).color = theme.pick(kWhite, textColor);
    LabelOn(*complete).color = theme.pick(kWhite, textColor);
    if (auto* ribbon = complete->GetComponent<engine::Image>())
        ribbon->color = theme.pick(kRibbonDark, kWhite);
    // The error keeps its alpha (it may be flashing); only its red follows the background.
    if (errorMsg) {
        if (!errorColorTaken_) {  // as the scene was authored, in the bright theme
            errorColor_ = errorMsg->color;
            errorColorTaken_ = true;
        }
        const float alpha = errorMsg->color.a;
        errorMsg->color = theme.pick(kErrorLight, errorColor_);
        errorMsg->color.a = alpha;
    }
    countdown->GetChild(0)->GetComponent<engine::Text>()->color =
        theme.pick(kAccentBlue, countdownColor);
    countdown->GetChild(1)->GetComponent<engine::Text>()->color =
        theme.pick(kLightBlue, untilColor);

    for (auto* button : a.FindObjectsOfType<engine::Button>()) {
        engine::GameObject& object = button->gameObject();
        if (object.CompareTag(kPersistent)) continue;
        ImageOn(object).color = &object == menuBtn.TryGet() ? theme.pick(kAccentBlue, menuColor)
                                                            : theme.pick(kBlack, kWhite);
        try {
            for (auto* label : LabelsUnder(object)) label->color = theme.pick(kWhite, textColor);
        } catch (const std::exception&) {
            // One button's labels failing to recolour leaves the next buttons to do.
        }
    }

    ImageOn(*a.Find("DarkToggleButton")).SetSprite(theme.dark ? darkBtnImg1 : darkBtnImg0);

    ImageOn(*helpScreen).color = theme.pick(kDarkGrey, bright);
    ImageOn(*helpScreen->GetChild(3)).color = theme.pick(kDarkGrey, bright);
    for (auto* label : LabelsUnder(*helpScreen))
        if (theme.dark || !UnderAButton(label->gameObject()))
            label->color = theme.pick(kWhite, textColor);

    ImageOn(*achievementsScreen).color = theme.pick(kDarkGrey, bright);
    ImageOn(*achievementsScreen->GetChild(3)).color = theme.pick(kDarkGrey, bright);
    for (const auto& achievement : achievementCtrl->Entries())
        if (achievement->activeInHierarchy())
            ImageOn(*achievement).color = theme.pick(kBlack, achievementColor);
    for (auto* label : LabelsUnder(*achievementsScreen))
        if (theme.dark || !UnderAButton(label->gameObject()))
            label->color = theme.pick(kWhite, textColor);

    ImageOn(*achievementNotificationScreen).color = theme.pick(kDarkGrey, bright);
    ImageOn(*achievementNotificationScreen->GetChild(0)).color =
        theme.pick(kBlack, achievementColor);
    for (auto* label : LabelsUnder(*achievementNotificationScreen)) {
        const engine::GameObject* parent = label->gameObject().parent();
        if (theme.dark || !(parent && parent->CompareTag(kPersistent)))
            label->color = theme.pick(kWhite, textColor);
    }

    ImageOn(*quoteScreen).color = theme.pick(kDarkGrey, bright);
    quoteScreen->GetChild(0)->GetComponent<engine::Text>()->color = theme.pick(kWhite, textColor);
    quoteScreen->GetChild(1)->GetComponent<engine::Text>()->color =
        theme.pick(kClearWhite, textColor);

    const std::string& kind = store.GetString(keys::kCurrentThing);
    if (kind.empty() || kind == "heart") thing->SwapDarkHeartSprites();

    ImageOn(*infoPanel).color = theme.pick(kInfoGrey, achievementColor);
    for (auto* label : LabelsUnder(*infoPanel)) label->color = theme.pick(kWhite, textColor);

    engine::GameObject& field = inputField->gameObject();
    ImageOn(field).color = theme.pick(kFieldGrey, kWhite);
    for (auto* label : LabelsUnder(field))
        label->color = label->gameObject().name() == "Placeholder"
                           ? theme.pick(kPlaceholderGrey, inputFieldPlaceholderColor)
                           : theme.pick(kWhite, textColor);
    if (auto* outline = field.GetComponent<engine::Outline>())
        outline->effectColor = theme.pick(kBlack, Color{0.0f, 0.0f, 0.0f, 0.12941177f});
    engine::ColorBlock tints = inputField->colors();
    if (theme.dark) {
        tints.normalColor = {0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
        tints.highlightedColor = tints.normalColor;
        tints.pressedColor = {0.5176471f, 0.5176471f, 0.5176471f, 1.0f};
        tints.disabledColor = {1.0f, 1.0f, 1.0f, 0.5019608f};
    } else {
        tints.normalColor = kWhite;
        tints.highlightedColor = kWhite;
        tints.pressedColor = {0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
        tints.disabledColor = {0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    }
    tints.colorMultiplier = 1.0f;
    tints.fadeDuration = 0.0f;
    inputField->SetColors(tints);

    ImageOn(*a.Find("Separator")).color = theme.pick(kAccentBlue, kWhite);
    ImageOn(*a.Find("ShareImg")).color = theme.pick(kWhite, kBlack);
    ImageOn(*a.Find("ResetImg")).color = theme.pick(kWhite, kBlack);
    if (!theme.dark)
        if (auto labels = LabelsUnder(*a.Find("HelpButton")); !labels.empty())
            labels.front()->color = kBlack;

    // The title over the main screen stands on the background itself: without this it would
    // be plum on the dark grey.
    if (auto* header = a.Find("Header")) LabelOn(*header).color = theme.pick(kWhite, textColor);

    // The screens hidden now miss this pass; they take the theme when next shown.
    themeMissed_.clear();
    themeMissedDark_ = theme.dark;
    for (engine::GameObject* screen :
         {achievementNotificationScreen.TryGet(), infoPanel.TryGet(), helpScreen.TryGet(),
          achievementsScreen.TryGet(), rateMessage.TryGet()})
        if (screen && !screen->activeInHierarchy()) themeMissed_.emplace_back(screen);
}

void UIController::RecolourMissed() {
    for (auto it = themeMissed_.begin(); it != themeMissed_.end();) {
        engine::GameObject* screen = it->TryGet();
        if (screen && !screen->activeInHierarchy()) {
            ++it;
            continue;
        }
        it = themeMissed_.erase(it);
        if (!screen) continue;
        const Theme theme{themeMissedDark_};
        // What the switch would have done to this screen had it been shown: its buttons,
        // then its own image and labels.
        for (auto* button : screen->GetComponentsInChildren<engine::Button>()) {
            engine::GameObject& object = button->gameObject();
            if (object.CompareTag(kPersistent)) continue;
            ImageOn(object).color = theme.pick(kBlack, kWhite);
            for (auto* label : LabelsUnder(object)) label->color = theme.pick(kWhite, textColor);
        }
        if (screen == infoPanel.TryGet()) {
            ImageOn(*screen).color = theme.pick(kInfoGrey, achievementColor);
            for (auto* label : LabelsUnder(*screen)) label->color = theme.pick(kWhite, textColor);
        } else if (screen == achievementNotificationScreen.TryGet()) {
            ImageOn(*screen).color = theme.pick(kDarkGrey, bright);
            ImageOn(*screen->GetChild(0)).color = theme.pick(kBlack, achievementColor);
            for (auto* label : LabelsUnder(*screen)) {
                const engine::GameObject* parent = label->gameObject().parent();
                if (theme.dark || !(parent && parent->CompareTag(kPersistent)))
                    label->color = theme.pick(kWhite, textColor);
            }
        } else if (screen == rateMessage.TryGet()) {
            // Its card keeps its colours; only its buttons follow the theme.
        } else {
            ImageOn(*screen).color = theme.pick(kDarkGrey, bright);
            ImageOn(*screen->GetChild(3)).color = theme.pick(kDarkGrey, bright);
            if (screen == achievementsScreen.TryGet())
                for (const auto& achievement : achievementCtrl->Entries())
                    ImageOn(*achievement).color = theme.pick(kBlack, achievementColor);
            for (auto* label : LabelsUnder(*screen))
                if (theme.dark || !UnderAButton(label->gameObject()))
                    label->color = theme.pick(kWhite, textColor);
        }
    }
}

}  // namespace quillory
