#include "engine/core/app.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

// The screens in front and the rating request are parts of their own; these hand over.

void UIController::TriggerPanel(bool open) {
    navigation_.TriggerPanel(open);
}

void UIController::HelpScreenActive(bool open) {
    navigation_.HelpScreenActive(open);
}

void UIController::AchievementsScreenActive(bool open) {
    navigation_.AchievementsScreenActive(open);
}

void UIController::ShelfScreenActive(bool open) {
    navigation_.ShelfScreenActive(open);
}

void UIController::SettingsScreenActive(bool open) {
    navigation_.SettingsScreenActive(open);
}

void UIController::CalendarScreenActive(bool open) {
    navigation_.CalendarScreenActive(open);
}

void UIController::RemoveQuoteScreen() {
    navigation_.RemoveQuoteScreen();
    ratingCard_.QuotationRemoved(app().store());
}

void UIController::DismissRateMessage() {
    ratingCard_.Dismiss(app().store());
}

}  // namespace quillory
