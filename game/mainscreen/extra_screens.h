#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/shelf.h"
#include "game/language/language.h"

namespace engine {
class App;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace quillory {
class PictureSheet;

class UIController;

// The keys of the texts these screens write from code rather than through Localize labels.
inline constexpr const char* kCodeTextKeys[] = {
    "shelfFinished",  "shelfWaited",      "shelfWaitedOne",  "settingOn",      "settingOff",
    "backupSaved",    "backupRefused",    "backupMissing",   "backupNoFolder", "backupWriteFailed",
    "backupImported", "backupDownloaded", "backupKeepFailed", "dateLong",       "dateFirstDay",
    "month1",         "month2",           "month3",          "month4",         "month5",
    "month6",         "month7",           "month8",          "month9",         "month10",
    "month11",        "month12",          "readerDots",      "readerRoundOver"};

// A text of the language tables in the given language, English where that language lacks it.
std::string SayIn(engine::App& app, Language language, const std::string& key);
// A saved day ("2027-03-01") as the player's language writes it in full ("March 1, 2027",
// "1. März 2027", "1er mars 2027"); text that is no saved day comes back as it is.
std::string LongDate(engine::App& app, Language language, const std::string& saved);

// The shelf's list: one card per finished Thing, newest first, rebuilt each time the shelf
// opens or is cleared; the line saying how to fill it while it is empty.
class ShelfList : public engine::Component {
public:
    engine::Ref<engine::GameObject> empty;  // the line for an empty shelf
    engine::Ref<engine::GameObject> clear;  // the clear button, shown only with Things on it
    engine::Ref<UIController> mainScreen;   // whose language it speaks; wired in the scene
    engine::Ref<PictureSheet> pictureSheet;  // where its pictures go; wired in the scene
    void Refresh();
    // Shares a picture of one of its Things (PictureSheet).
    void SharePicture(const ShelfEntry& entry);
};

// The settings screen's values, rewritten whenever a setting changes or the screen opens.
class SettingsPanel : public engine::Component {
public:
    engine::Ref<UIController> mainScreen;  // whose language it speaks; wired in the scene
    void Refresh();
    void ToggleSound();
    void ToggleReminder();
    void ToggleReducedMotion();
    // Moves the reminder's time by the given minutes, round the clock.
    void ShiftReminder(int minutes);
    // Writes the backup, or brings it back; the card's second line says how it went.
    void Export();
    void Import();

private:
    bool wired_ = false;
    engine::Ref<engine::Text> sound_;
    engine::Ref<engine::Text> reminder_;
    engine::Ref<engine::Text> reminderTime_;
    engine::Ref<engine::Text> reducedMotion_;
    // The switches of sound, reminder and reduced motion, in that order.
    std::vector<engine::Ref<engine::GameObject>> switches_;
    std::vector<engine::Ref<engine::Button>> reminderButtons_;
};

}  // namespace quillory
