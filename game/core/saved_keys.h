#pragma once

// Every key of the save, in one place. Types: I = int, F = float, T = text (dates as
// YYYY-MM-DD).
namespace quillory::keys {

// The Thing and the current run.
inline constexpr const char* kCurrentThing = "currentThing";              // T kind, "" = heart
inline constexpr const char* kFirstTime = "firstTime";                    // I 1 while a run is on
inline constexpr const char* kDays = "days";                              // I entered wait
inline constexpr const char* kTimesButtonPressed = "timesButtonPressed";  // I evolve presses
inline constexpr const char* kN = "n";                                    // F stage shown, from 1
inline constexpr const char* kThingComplete = "thingComplete";            // I 1 once complete
inline constexpr const char* kDaysSinceLast = "daysSinceLast";            // I unspent dots
inline constexpr const char* kLastDay = "lastDay";  // T day dots were credited
// T the instant (UTC) lastDay was last written, to tell a flight west from a clock turned back
inline constexpr const char* kLastDayInstant = "lastDayInstant";
inline constexpr const char* kFinishDate = "finishDate";  // T today + entered days

// Settings and screen state.
inline constexpr const char* kLanguage = "language";                // T "German", "French", ...
inline constexpr const char* kDarkmode = "darkmode";                // I 1 = dark theme
inline constexpr const char* kDarkmodeEnabled = "darkmodeEnabled";  // I theme last applied
inline constexpr const char* kDarkmodeDiscovered = "darkmodeDiscovered";  // I dark ever applied
inline constexpr const char* kDarkModeSwitchedSinceEntering = "darkModeSwitchedSinceEntering";  // I
inline constexpr const char* kAppOpenedBefore = "appOpenedBefore";  // I quote screen dismissed
inline constexpr const char* kRateMessageDismissed = "rateMessageDismissed";  // I

// Achievement inputs.
inline constexpr const char* kLastTimeOpened = "lastTimeOpened";          // T last start
inline constexpr const char* kDaysInRow = "daysInRow";                    // I streak
inline constexpr const char* kDaysInRowHighScore = "daysInRowHighScore";  // I
inline constexpr const char* kNotificationDotHighScore = "notificationDotHighScore";        // I
inline constexpr const char* kResettedCompleteThing = "resettedCompleteThing";              // I
inline constexpr const char* kResetAllAchievementAchieved = "resetAllAchievementAchieved";  // I
inline constexpr const char* kShared = "shared";  // I share sheet opened

// The shelf of finished Things and the player's settings. Absent, each means the game as it
// always was: an empty shelf, sound on, the reminder on at 13:00, motion in full.
inline constexpr const char* kShelf = "shelf";                      // T list, see shelf.h
inline constexpr const char* kShelfUnreadable = "shelfUnreadable";  // T a shelf put aside
inline constexpr const char* kSoundOff = "soundOff";                // I 1 = no sound effects
inline constexpr const char* kReminderOff = "reminderOff";          // I 1 = no daily reminder
inline constexpr const char* kReminderTime = "reminderTime";        // T "HH:MM", "" = 13:00
inline constexpr const char* kReducedMotion = "reducedMotion";      // I 1 = calmer motion
// The days the game was opened and pressed on (see DayHistory in run.h); absent = none kept.
inline constexpr const char* kDaysSeen = "daysSeen";                      // T
inline constexpr const char* kDaysSeenUnreadable = "daysSeenUnreadable";  // T a history put aside
// I one bit per kind (kThingKinds' order): the card that tells its minigame's goal was seen.
// Absent: none seen yet, so each kind's card shows once.
inline constexpr const char* kMinigameIntrosSeen = "minigameIntrosSeen";

// The keys the game reads as floats (every other number is an int).
inline constexpr const char* kFloatKeys[] = {kN};

}  // namespace quillory::keys
