#include "engine/ui/accessible.h"

#include <utility>

#include "engine/core/app.h"

namespace engine {

void Accessible::Changed() {
    app().Service<ScreenReader>().Changed();
}

Accessible& Accessible::SetRole(ReaderRole role) {
    if (roleSet_ && role_ == role) return *this;
    role_ = role;
    roleSet_ = true;
    Changed();
    return *this;
}

Accessible& Accessible::SetLabel(std::string label) {
    if (label_ == label) return *this;
    label_ = std::move(label);
    Changed();
    return *this;
}

Accessible& Accessible::SetValue(std::string value) {
    if (value_ == value) return *this;
    value_ = std::move(value);
    Changed();
    return *this;
}

Accessible& Accessible::SetOn(std::optional<bool> on) {
    if (on_ == on) return *this;
    on_ = on;
    Changed();
    return *this;
}

Accessible& Accessible::SetSelected(bool selected) {
    if (selected_ == selected) return *this;
    selected_ = selected;
    Changed();
    return *this;
}

Accessible& Accessible::SetHidden(bool hidden) {
    if (hidden_ == hidden) return *this;
    hidden_ = hidden;
    Changed();
    return *this;
}

}  // namespace engine
