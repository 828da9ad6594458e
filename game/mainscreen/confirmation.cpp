/*
 * Asks for a second press before a button acts, borrowing the button's own labels for the
 * question. Press saves the labels and starts Count as a routine on the host; Count gives them
 * back if no second press comes. Both share the saved labels and the running flag, so one question
 * is open at a time, and Wire has to come before the first Press.
 */
#include "game/mainscreen/confirmation.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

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

void Confirmation::Wire(engine::Component& host,
                        std::vector<engine::Ref<engine::Button>> languageControls, Act act) {
    host_ = &host;
    languageControls_ = std::move(languageControls);
    act_ = std::move(act);
}

void Confirmation::SetLanguageControlsInteractable(bool interactable) {
    for (auto& button : languageControls_)
        if (auto* control = button.TryGet()) control->SetInteractable(interactable);
}

void Confirmation::Press(engine::Button& pressed, Language language) {
    auto labels = Labels(pressed);
    if (running && waiting.TryGet() == &pressed) {
        // The countdown is stopped first so that it can't write to the labels again, and the
        // question is closed before act_ runs, since act_ may change the button.
        host_->StopRoutine(routine);
        running = false;
        waiting = nullptr;
        labels[0]->text = firstLabel;
        SetSecond(labels, secondLabel);
        SetLanguageControlsInteractable(true);
        if (act_) act_(pressed);
        return;
    }
    if (running) {
        host_->StopRoutine(routine);
        running = false;
        if (auto* previous = waiting.TryGet()) {
            auto previousLabels = Labels(*previous);
            previousLabels[0]->text = firstLabel;
            SetSecond(previousLabels, secondLabel);
        }
    }
    // Read only after a previous button has its labels back and before Count writes over these,
    // since the two strings serve whichever button is waiting.
    firstLabel = labels[0]->text;
    secondLabel = labels.size() > 1 ? labels[1]->text : std::string();
    routine =
        host_->StartRoutine(Count(engine::Ref<engine::Button>(&pressed), language), "ConfirmTime");
    waiting = &pressed;
}

engine::Routine Confirmation::Count(engine::Ref<engine::Button> pressed, Language language) {
    running = true;
    auto labels = Labels(*pressed);
    labels[0]->text = ConfirmWord(language);
    SetLanguageControlsInteractable(false);
    seconds = 3;
    // Shows 3, 2, 1 and 0 for a second each, so the labels come back about four seconds after the
    // start.
    for (int counter = seconds; counter >= 0; --counter) {
        Labels(*pressed)[1]->text = std::to_string(counter);
        co_await engine::Seconds{1.0f};
    }
    labels = Labels(*pressed);
    labels[0]->text = firstLabel;
    SetSecond(labels, secondLabel);
    SetLanguageControlsInteractable(true);
    running = false;
}

}  // namespace quillory
