#include "game/services/notification_manager.h"

#include "engine/calendar/local_time.h"
#include "engine/core/app.h"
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

std::int32_t ReminderDelay(const engine::LocalDateTime& now) {
    return ReminderDelay(now, kDefaultReminderMinutes);
}

std::int32_t ReminderDelay(const engine::LocalDateTime& now, std::int32_t minutes) {
    const engine::LocalDateTime due{engine::AddDays(now.date, 1), minutes / 60, minutes % 60, 0, 0};
    // Counted between instants, never as a difference of wall-clock readings.
    return static_cast<std::int32_t>(engine::MillisecondsBetween(now, due));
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

void NotificationManager::ScheduleReminder(engine::App& app) {
    auto& store = app.store();
    if (!ReminderOn(store)) return;
    std::string language = store.GetString(keys::kLanguage);
    if (language.empty()) language = app.Service<engine::Platform>().deviceLanguage();
    static const ReminderTexts texts;
    const auto pair =
        texts.Choose(store.GetInt(keys::kDays), store.GetInt(keys::kThingComplete), language);
    ScheduleBigIcon(app, ReminderDelay(app.clock().Now(), ReminderMinutes(store)), pair.title,
                    pair.message);
}

void NotificationManager::CancelReminder(engine::App& app) {
    app.Service<engine::Notifications>().Cancel(kReminderId);
}

void NotificationManager::Start() {
    Stop();
    app().Service<engine::Notifications>().ClearAll();
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleReminder(app());
    } else {
        Stop();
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

void NotificationManager::OneTime(std::int32_t delayMS, const std::string& title,
                                  const std::string& message) {
    app().Service<engine::Notifications>().ScheduleOneTime(Common(title, message), delayMS);
}

void NotificationManager::OneTimeWithActions() {
    engine::LocalNotification n = Common("Title", "Long message text with actions");
    n.soundName = "boing";
    // The handler is this manager for as long as it lives.
    std::weak_ptr<engine::Component> self = weak_from_this();
    auto handler = [self](const std::string& identifier) {
        if (auto alive = self.lock())
            static_cast<NotificationManager&>(*alive).OnAction(identifier);
    };
    n.actions.push_back({"background", "In Background", false, handler});
    n.actions.push_back({"foreground", "In Foreground", true, handler});
    app().Service<engine::Notifications>().ScheduleOneTime(n, 5000);
}

void NotificationManager::Repeating() {
    engine::LocalNotification n = Common("Title", "Long message text");
    n.bigIcon = "notify_icon_big";
    app().Service<engine::Notifications>().ScheduleRepeating(n, 5000, 60000);
}

bool BackgroundReminder::Covered() const {
    // In the main scene its own manager does it.
    return app().FindObjectOfType<NotificationManager>() != nullptr;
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
