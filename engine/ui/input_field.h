#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A one-line text entry. A press selects it and starts editing: typed text goes in at the
// end (up to characterLimit characters, 0 for no limit), backspace takes the last
// character, Enter or a press elsewhere ends editing and raises onEndEdit with the text.
// The text shows in textComponent; placeholder (a graphic, usually a child "Placeholder")
// shows only while the text is empty and nobody is typing. Unset, they are found at Awake: the
// child named "Placeholder" and the first other child with a Text. While editing it asks the
// platform for typed text (Input::SetTextInputActive), which brings up a phone's keyboard.
class InputField final : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool isFocused() const { return focused_; }

    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show();
    void EndEdit();

    std::string text_;
    bool focused_ = false;
    double focusedAt_ = 0.0;
};

// Characters (UTF-8 code points) in a text.
int CountCharacters(const std::string& text);

}  // namespace engine
