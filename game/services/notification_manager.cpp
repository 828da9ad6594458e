#include "game/services/notification_manager.h"

#include "engine/calendar/local_time.h"
#include "engine/core/app.h"
#include "engine/core/registry.h"
#include "engine/platform/notifications.h"
#include "engine/platform/platform.h"
#include "game/core/saved_keys.h"
#include "game/core/settings.h"

namespace quillory {

namespace {

constexpr std::int32_t kReminderId = 1;

// What every notification of the game has in common: its id, the coral-red background, sound,
// vibration and lights, and the default channel.
engine::LocalNotification Common(const std::string& title, const std::string& message) {
    engine::LocalNotification n;
    n.id = kReminderId;
    n.title = title;
    n.message = message;
    n.red = 255;
    n.green = 68;
    n.blue = 68;
    n.alpha = 255;
    n.sound = n.vibrate = n.lights = true;
    n.channel = "default";
    return n;
}

void ScheduleBigIcon(engine::App& app, std::int32_t delayMS, const std::string& title,
                     const std::string& message) {
    engine::LocalNotification n = Common(title, message);
    n.bigIcon = "notify_icon_big";
    app.Service<engine::Notifications>().ScheduleOneTime(n, delayMS);
}

}  // namespace

std::optional<std::int32_t> ReminderDelay(const engine::ClockReading& now) {
    return ReminderDelay(now, kDefaultReminderMinutes);
}

std::optional<std::int32_t> ReminderDelay(const engine::ClockReading& now, std::int32_t minutes) {
    if (now.local.date >= engine::LocalDate{engine::kMaxYear, 12, 31}) return std::nullopt;
    const engine::LocalDateTime due{engine::AddDays(now.local.date, 1), minutes / 60, minutes % 60,
                                    0, 0};
    return static_cast<std::int32_t>(engine::InstantOf(due) - now.instant_ms);
}

ReminderTexts::Pair ReminderTexts::Choose(std::int32_t days, std::int32_t thingComplete,
                                          const std::string& language) const {
    const bool notEvolving = days <= 0 || thingComplete == 1;
    if (language == "French")
        return notEvolving ? Pair{title2Fr, message2Fr} : Pair{title1Fr, message1Fr};
    if (language == "German")
        return notEvolving ? Pair{title2De, message2De} : Pair{title1De, message1De};
    return notEvolving ? Pair{title2En, message2En} : Pair{title1En, message1En};
}

std::optional<std::int64_t> NextReminderInstant(const engine::ClockReading& now,
                                                std::int32_t minutes) {
    try {
        for (int days = 0; days <= 1; ++days) {
            const std::int64_t due = engine::InstantOf(
                {engine::AddDays(now.local.date, days), minutes / 60, minutes % 60, 0, 0});
            if (due > now.instant_ms) return due;
        }
    } catch (const engine::DateRangeError&) {
        // The calendar's last day has no tomorrow.
    }
    return std::nullopt;
}

// The pair the saved game asks for, in the game's language (the device's before one is chosen).
ReminderTexts::Pair ChosenPair(engine::App& app) {
    auto& store = app.store();
    std::string language = store.GetString(keys::kLanguage);
    if (language.empty()) language = app.Service<engine::Platform>().deviceLanguage();
    static const ReminderTexts texts;
    return texts.Choose(store.GetInt(keys::kDays), store.GetInt(keys::kThingComplete), language);
}

void NotificationManager::ScheduleReminder(engine::App& app) {
    auto& store = app.store();
    if (!ReminderOn(store)) return;
    const auto delay = ReminderDelay(app.clock().Read(), ReminderMinutes(store));
    if (!delay) return;  // the calendar ends tomorrow: no day left to remind on
    const auto pair = ChosenPair(app);
    ScheduleBigIcon(app, *delay, pair.title, pair.message);
}

void NotificationManager::CancelReminder(engine::App& app) {
    app.Service<engine::Notifications>().Cancel(kReminderId);
}

void NotificationManager::Start() {
    Stop();
    app().Service<engine::Notifications>().ClearAll();
    Arm();
}

void NotificationManager::Arm() {
    const engine::ClockReading now = app().clock().Read();
    lastSeen_ = now.instant_ms;
    dueWhileOpen_ = NextReminderInstant(now, ReminderMinutes(app().store()));
}

void NotificationManager::Update() {
    if (app().paused()) return;
    const std::int64_t now = app().clock().Instant();
    // A clock turned back may have today's reminder time still to come.
    if (now < lastSeen_) Arm();
    lastSeen_ = now;
    if (!dueWhileOpen_) return;
    if (now < *dueWhileOpen_) {
        app().WakeIn(static_cast<double>(*dueWhileOpen_ - now) / 1000.0);
        return;
    }
    auto& store = app().store();
    const bool running = store.GetInt(keys::kDays) > 0 && store.GetInt(keys::kThingComplete) != 1;
    // During a run a dot still waiting means the Thing was not evolved today.
    const bool evolvedToday = running && store.GetInt(keys::kDaysSinceLast) <= 0;
    if (ReminderOn(store) && !evolvedToday) {
        const auto pair = ChosenPair(app());
        ScheduleBigIcon(app(), 0, pair.title, pair.message);
    }
    Arm();
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleReminder(app());
    } else {
        Stop();
        Arm();
    }
}

void NotificationManager::OnApplicationQuit() {
    // A phone pauses every app it ends; a closed window has not been paused yet.
    if (!app().paused()) ScheduleReminder(app());
}

void NotificationManager::Stop() {
    CancelReminder(app());
}

void NotificationManager::OneTimeBigIcon(std::int32_t delayMS, const std::string& title,
                                         const std::string& message) {
    ScheduleBigIcon(app(), delayMS, title, message);
}

void NotificationManager::OnAction(const std::string& identifier) {
    app().log().Info("Got action " + identifier);
}

void NotificationManager::OnEnable() {
    app().Service<engine::Registry<NotificationManager>>().Add(this);
}

void NotificationManager::OnDisable() {
    app().Service<engine::Registry<NotificationManager>>().Remove(this);
}

bool BackgroundReminder::Covered() const {
    // In the main scene its own manager does it.
    return !app().Service<engine::Registry<NotificationManager>>().items().empty();
}

void BackgroundReminder::Start() {
    if (Covered()) return;
    NotificationManager::CancelReminder(app());
    app().Service<engine::Notifications>().ClearAll();
}

void BackgroundReminder::OnApplicationPause(bool paused) {
    if (Covered()) return;
    if (paused) {
        NotificationManager::ScheduleReminder(app());
    } else {
        NotificationManager::CancelReminder(app());
    }
}

void BackgroundReminder::OnApplicationQuit() {
    if (!Covered() && !app().paused()) NotificationManager::ScheduleReminder(app());
}

}  // namespace quillory
