#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/achievements.h"
#include "game/core/thing.h"
#include "game/core/thing_container.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

namespace {

std::vector<engine::Text*> Labels(engine::Button& button) {
    std::vector<engine::Text*> labels;
    for (const auto& child : button.gameObject().children())
        if (auto* text = child->GetComponent<engine::Text>()) labels.push_back(text);
    return labels;
}

const char* ConfirmWord(Language language) {
    switch (language) {
        case Language::German:
            return "Bestätigen";
        case Language::French:
            return "Confirmer";
        case Language::English:
            break;
    }
    return "Confirm";
}

// The second label is optional wherever the dialogue saves or restores it.
void SetSecond(const std::vector<engine::Text*>& labels, const std::string& text) {
    if (labels.size() > 1) labels[1]->text = text;
}

}  // namespace

void UIController::SetLanguageControlsInteractable(bool interactable) {
    engine::GameObject* languages = app().Find("Languages");
    if (!languages) return;
    for (auto* button : languages->GetComponentsInChildren<engine::Button>(true))
        button->SetInteractable(interactable);
}

void UIController::AreYouSureDialogue(engine::Button& pressedBtn) {
    auto labels = Labels(pressedBtn);
    if (confirmTimeRunning && currentlyWaitingButton.TryGet() == &pressedBtn) {
        StopRoutine(confirm);
        confirmTimeRunning = false;
        currentlyWaitingButton = nullptr;
        labels[0]->text = original1;
        SetSecond(labels, original2);
        SetLanguageControlsInteractable(true);
        if (pressedBtn.gameObject().name() == "ResetButton") {
            thing->Reset();
        } else if (pressedBtn.gameObject().name() == "ResetAllButton") {
            achievementCtrl->ResetAllAchievements();
        } else {
            app().FindObjectOfType<ThingContainer>()->ChangeThing(pressedBtn.gameObject().name());
        }
        return;
    }
    if (confirmTimeRunning) {
        StopRoutine(confirm);
        confirmTimeRunning = false;
        if (auto* waiting = currentlyWaitingButton.TryGet()) {
            auto previous = Labels(*waiting);
            previous[0]->text = original1;
            SetSecond(previous, original2);
        }
    }
    original1 = labels[0]->text;
    original2 = labels.size() > 1 ? labels[1]->text : std::string();
    confirm = StartRoutine(ConfirmTime(engine::Ref<engine::Button>(&pressedBtn)), "ConfirmTime");
    currentlyWaitingButton = &pressedBtn;
}

engine::Routine UIController::ConfirmTime(engine::Ref<engine::Button> pressedBtn) {
    confirmTimeRunning = true;
    auto labels = Labels(*pressedBtn);
    labels[0]->text = ConfirmWord(sysLanguage);
    SetLanguageControlsInteractable(false);
    confirmTime = 3;
    for (int counter = confirmTime; counter >= 0; --counter) {
        Labels(*pressedBtn)[1]->text = std::to_string(counter);
        co_await engine::Seconds{1.0f};
    }
    labels = Labels(*pressedBtn);
    labels[0]->text = original1;
    SetSecond(labels, original2);
    SetLanguageControlsInteractable(true);
    confirmTimeRunning = false;
}

}  // namespace quillory
