#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/platform/screen_reader.h"

namespace engine {

// What a screen reader says of the object it is on, where the object's own texts do not say
// it: the name of a picture-only button, a switch's state, a line of text that is no control
// (the time left, a count). A control or a stop without one is read by the texts inside it.
// Every change tells the screen reader.
class Accessible : public Component {
public:
    ReaderRole role() const { return role_; }
    const std::string& label() const { return label_; }
    const std::string& value() const { return value_; }
    std::optional<bool> on() const { return on_; }
    bool selected() const { return selected_; }
    // Not read at all: a picture that only decorates, a copy of a line read elsewhere.
    bool hidden() const { return hidden_; }
    // Whether SetRole was called: without it a control reads as a button, a stop of the
    // keyboard's ring as an item, anything else as text.
    bool roleSet() const { return roleSet_; }

    // On a control: read as this role instead of a button. On anything else: read as a line
    // of text (ReaderRole::Text) wherever it is shown.
    Accessible& SetRole(ReaderRole role);
    // Empty: the texts inside the object.
    Accessible& SetLabel(std::string label);
    Accessible& SetValue(std::string value);
    // A switch that is on or off; nullopt: no such state.
    Accessible& SetOn(std::optional<bool> on);
    Accessible& SetSelected(bool selected);
    Accessible& SetHidden(bool hidden);

    // On what is no control: the screen reader reads it as a button that does this when
    // pressed (a screen that any tap sends away). The keyboard's ring does not stop on it.
    std::function<void()> onActivate;

private:
    void Changed();

    ReaderRole role_ = ReaderRole::Button;
    bool roleSet_ = false;
    std::string label_;
    std::string value_;
    std::optional<bool> on_;
    bool selected_ = false;
    bool hidden_ = false;
};

}  // namespace engine
