#pragma once

#include <cstdint>
#include <string>

#include "engine/calendar/date.h"
#include "engine/core/component.h"

namespace engine {
class App;
struct LocalNotification;
}  // namespace engine

namespace quillory {

// Real milliseconds from now until 13:00 local time on the next calendar day. On the nights
// the clocks change that is an hour more or less than the wall clocks suggest.
std::int32_t ReminderDelay(const engine::LocalDateTime& now);
// The same for the local time `minutes` after midnight tomorrow.
std::int32_t ReminderDelay(const engine::LocalDateTime& now, std::int32_t minutes);

// The two reminders, each in the three languages: pair 1 while a dot can be waiting, pair 2
// while the Thing is not evolving (no wait time, or complete). French puts a space before "!".
struct ReminderTexts {
    const std::string title1En = "You received 1 Evolution Dot!";
    const std::string message1En = "Go and evolve your Thing now!";
    const std::string title2En = "Your Thing is not evolving!";
    const std::string message2En = "Enter a wait time and evolve your Thing!";
    const std::string title1De = "Du hast einen Evolution Dot bekommen!";
    const std::string message1De = "Entwickle dein Ding jetzt!";
    const std::string title2De = "Dein Ding entwickelt sich nicht!";
    const std::string message2De = "Gib eine Wartezeit ein und entwickle los!";
    const std::string title1Fr = "Vous avez reçu 1 Evolution Dot !";
    const std::string message1Fr = "Allez évoluer votre Truc maintenant !";
    const std::string title2Fr = "Votre Truc ne progresse pas !";
    const std::string message2Fr = "Entrez un temps d'attente et faites évoluer votre Truc !";

    struct Pair {
        const std::string& title;
        const std::string& message;
    };
    // Pair 2 when no wait time runs ("days" 0 or less) or the Thing is complete, else pair 1;
    // German and French by their language names, English for every other.
    Pair Choose(std::int32_t days, std::int32_t thingComplete, const std::string& language) const;
};

// The reminder that brings the player back the next day: scheduled whenever the game goes to
// the background (or ends), cancelled whenever it comes back or starts. One instance in the
// main scene; in every other scene the background reminder (below) does the same.
class NotificationManager : public engine::Component, public ReminderTexts {
public:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Stop();
    void OneTimeBigIcon(std::int32_t delayMS, const std::string& title, const std::string& message);
    void OnAction(const std::string& identifier);

    // Samples, bound to no control of the game.
    void OneTime(std::int32_t delayMS, const std::string& title, const std::string& message);
    void OneTimeWithActions();
    void Repeating();

    // Schedules tomorrow's reminder from the saved game ("days", "thingComplete",
    // "language"), so that it works in whatever scene the game is left.
    static void ScheduleReminder(engine::App& app);
    // Cancels the pending reminder.
    static void CancelReminder(engine::App& app);

private:
    engine::LocalNotification Base() const;
};

// Lives across scene loads and stands in for the main scene's NotificationManager while
// another scene (a minigame) is loaded.
class BackgroundReminder : public engine::Component {
public:
    // A game started in another scene cancels what its last run left, as the main scene does.
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool Covered() const;
};

}  // namespace quillory
