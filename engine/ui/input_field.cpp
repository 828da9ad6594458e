#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/platform/input.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {

// The caret is on for this long, then off for as long.
constexpr double kCaretBlink = 0.53;

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

int CountCharacters(const std::string& text) {
    int count = 0;
    for (char c : text)
        if (!IsContinuation(c)) ++count;
    return count;
}

void InputField::Awake() {
    Selectable::Awake();
    for (const auto& child : gameObject().children()) {
        if (!placeholder.TryGet() && child->name() == "Placeholder")
            if (auto* g = child->GetComponent<Graphic>()) placeholder = g;
        if (!textComponent.TryGet() && child->name() != "Placeholder")
            if (auto* t = child->GetComponent<Text>()) textComponent = t;
    }
    Show();
}

namespace {

// Cuts a text at the first character past the limit (0: no limit).
void CutToLimit(std::string& text, int limit) {
    if (limit <= 0 || CountCharacters(text) <= limit) return;
    int count = 0;
    std::size_t cut = 0;
    while (cut < text.size() && !(count == limit && !IsContinuation(text[cut]))) {
        if (!IsContinuation(text[cut])) ++count;
        ++cut;
    }
    text.resize(cut);
}

}  // namespace

void InputField::SetText(std::string text) {
    CutToLimit(text, characterLimit);
    text_ = std::move(text);
    Show();
}

void InputField::Show() {
    if (Text* shown = textComponent.TryGet()) shown->text = text_;
    // While editing, the caret stands alone where the text will go, not across the hint.
    if (Graphic* hint = placeholder.TryGet()) hint->SetEnabled(text_.empty() && !focused_);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    focusedAt_ = app().time().time;
    app().Service<Input>().SetTextInputActive(true);
    Show();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    EndEdit();
}

void InputField::OnDisable() {
    // Switched off while editing: the edit ends quietly, nobody is told.
    if (focused_) app().Service<Input>().SetTextInputActive(false);
    focused_ = false;
    if (Text* shown = textComponent.TryGet()) shown->SetCaretVisible(false);
    Show();
    Selectable::OnDisable();
}

void InputField::EndEdit() {
    if (!focused_) return;
    focused_ = false;
    app().Service<Input>().SetTextInputActive(false);
    if (Text* shown = textComponent.TryGet()) shown->SetCaretVisible(false);
    Show();
    auto& events = app().Service<EventSystem>();
    if (events.currentSelectedGameObject() == &gameObject()) events.SetSelectedGameObject(nullptr);
    onEndEdit.InvokeGuarded(
        [this](const std::exception& e) {
            app().log().Warning("end of edit of " + gameObject().name() + " failed: " + e.what());
        },
        text_);
}

void InputField::Update() {
    StepTint();  // a field keeps its Update for typing
    if (focused_ && !IsInteractable()) {
        EndEdit();
        return;
    }
    if (!focused_) return;
    const Input& input = app().Service<Input>();
    // The frame's typing in the order it came; what follows an Enter is for whatever has
    // the keys once this edit has ended.
    std::string typed = text_;
    bool enter = false;
    for (const Keystroke& stroke : input.keystrokes()) {
        if (!stroke.key) {
            for (char c : stroke.text)
                if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed += c;
            CutToLimit(typed, characterLimit);
        } else if (*stroke.key == Key::Backspace && !typed.empty()) {
            std::size_t cut = typed.size() - 1;
            while (cut > 0 && IsContinuation(typed[cut])) --cut;
            typed.resize(cut);
        } else if (*stroke.key == Key::Enter) {
            enter = true;
            break;
        }
    }
    if (typed != text_) {
        SetText(std::move(typed));
        focusedAt_ = app().time().time;  // the caret shows while typing
    }
    if (Text* shown = textComponent.TryGet()) {
        const double phase = std::fmod(app().time().time - focusedAt_, 2 * kCaretBlink);
        shown->SetCaretVisible(phase < kCaretBlink);
        // The caret next shows or hides then.
        app().WakeIn((phase < kCaretBlink ? kCaretBlink : 2 * kCaretBlink) - phase);
    }
    if (enter) EndEdit();
}

}  // namespace engine
