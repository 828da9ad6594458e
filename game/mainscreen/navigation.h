#pragma once

#include "engine/core/ref.h"

namespace engine {
class App;
class GameObject;
class InputField;
}  // namespace engine

namespace quillory {

class CalendarPage;
class SettingsPanel;
class ShelfList;

// Which screen of the main screen is in front: the quotation at start, the menu's sheet, the
// full screens it opens, and what the back key closes. Wired once when the scene starts; the
// controller's fields of the same names refer to this state.
class Navigation {
public:
    // The objects the menu moves; the wait entry takes no input while the menu is open.
    void Wire(engine::GameObject& panel, engine::GameObject& menuButton,
              engine::GameObject& escapeButton, engine::InputField* waitEntry, ShelfList* shelfList,
              SettingsPanel* settingsPanel);

    void TriggerPanel(bool open);
    void HelpScreenActive(bool open);
    void AchievementsScreenActive(bool open);
    void ShelfScreenActive(bool open);
    void SettingsScreenActive(bool open);
    // The calendar opens at today's month, over the menu or the shelf.
    void CalendarScreenActive(bool open);
    // The quotation slides away for good.
    void RemoveQuoteScreen();
    // Escape closes what is in front, the calendar, the shelf and settings first; on the bare main screen it
    // sends the game to the background.
    void BackKey(engine::App& app);

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> menuButton;
    engine::Ref<engine::GameObject> escapeButton;
    engine::Ref<engine::GameObject> helpScreen;
    engine::Ref<engine::GameObject> achievementsScreen;
    engine::Ref<engine::GameObject> shelfScreen;
    engine::Ref<engine::GameObject> settingsScreen;
    engine::Ref<engine::GameObject> calendarScreen;
    engine::Ref<CalendarPage> calendarPage;
    engine::Ref<engine::GameObject> quoteScreen;
    bool helpScreenOpen = false;
    bool achievementsScreenOpen = false;
    bool shelfScreenOpen = false;
    bool settingsScreenOpen = false;
    bool calendarScreenOpen = false;
    bool quoteScreenActive = true;

private:
    void SlideScreen(engine::GameObject& screen, engine::GameObject& other, bool& openFlag,
                     bool open);
    engine::Ref<engine::InputField> waitEntry_;
    engine::Ref<ShelfList> shelfList_;
    engine::Ref<SettingsPanel> settingsPanel_;
};

}  // namespace quillory
