#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/calendar/clock.h"
#include "engine/calendar/date.h"
#include "engine/core/component.h"

namespace engine {
class App;
}  // namespace engine

namespace quillory {

// Real milliseconds from now until 13:00 local time on the next calendar day. On the nights
// the clocks change that is an hour more or less than the wall clocks suggest. Counted from
// the reading's instant, never from its wall time: in the hour that repeats in autumn the
// wall time cannot tell which of its two passes the player is in. Nothing on the calendar's
// last day (9999-12-31), which has no next day to remind on.
std::optional<std::int32_t> ReminderDelay(const engine::ClockReading& now);
// The same for the local time `minutes` after midnight tomorrow.
std::optional<std::int32_t> ReminderDelay(const engine::ClockReading& now, std::int32_t minutes);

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

// The instant of the next reminder time (`minutes` after midnight) after `now`: today's when
// it is still to come, else tomorrow's; nothing past the calendar's last day.
std::optional<std::int64_t> NextReminderInstant(const engine::ClockReading& now,
                                                std::int32_t minutes);

// The reminder that brings the player back the next day: scheduled whenever the game goes to
// the background (or ends), cancelled whenever it comes back or starts. One instance in the
// main scene; in every other scene the background reminder (below) does the same. A game left
// open in front (a window not minimised) reminds by itself: when the reminder time passes
// while it runs and the Thing was not evolved today (a dot still waits, or no run goes on), the
// reminder is shown at once, once a day.
class NotificationManager : public engine::Component, public ReminderTexts {
public:
    // The main scene's manager is listed in the app's Registry<NotificationManager> while it is
    // in play, so the background reminder knows without a look over the scene.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Stop();
    void OneTimeBigIcon(std::int32_t delayMS, const std::string& title, const std::string& message);
    void OnAction(const std::string& identifier);

    // Schedules tomorrow's reminder from the saved game ("days", "thingComplete",
    // "language"), so that it works in whatever scene the game is left.
    static void ScheduleReminder(engine::App& app);
    // Cancels the pending reminder.
    static void CancelReminder(engine::App& app);

private:
    // The next reminder time while the game is in front, from now.
    void Arm();

    std::optional<std::int64_t> dueWhileOpen_;
    std::int64_t lastSeen_ = 0;  // the clock's instant in the last frame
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
