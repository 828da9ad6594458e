#include "engine/platform/notifications.h"

#include <algorithm>

#include "engine/core/app.h"

namespace engine {

namespace {

std::string Texts(const LocalNotification& n) {
    return " title=\"" + n.title + "\" message=\"" + n.message + "\"";
}

}  // namespace

void RecordingNotifications::ScheduleOneTime(const LocalNotification& notification,
                                             std::int64_t delayMs) {
    app_.events().Add("notify schedule id=" + std::to_string(notification.id) +
                      " delay_ms=" + std::to_string(delayMs) + Texts(notification));
    Replace({notification, delayMs, 0});
}

void RecordingNotifications::ScheduleRepeating(const LocalNotification& notification,
                                               std::int64_t firstDelayMs, std::int64_t intervalMs) {
    app_.events().Add("notify repeating id=" + std::to_string(notification.id) +
                      " delay_ms=" + std::to_string(firstDelayMs) +
                      " interval_ms=" + std::to_string(intervalMs) + Texts(notification));
    Replace({notification, firstDelayMs, intervalMs});
}

void RecordingNotifications::Cancel(std::int32_t id) {
    app_.events().Add("notify cancel id=" + std::to_string(id));
    std::erase_if(pending_, [id](const Pending& p) { return p.notification.id == id; });
}

void RecordingNotifications::ClearAll() {
    app_.events().Add("notify clear");
}

void RecordingNotifications::AskPermission() {
    app_.events().Add("notify permission");
}

bool RecordingNotifications::TapAction(std::int32_t id, const std::string& identifier) {
    for (const Pending& p : pending_) {
        if (p.notification.id != id) continue;
        for (const NotificationAction& action : p.notification.actions) {
            if (action.identifier != identifier || !action.handler) continue;
            action.handler(identifier);
            return true;
        }
    }
    return false;
}

void RecordingNotifications::Replace(Pending pending) {
    // A new notification under an id takes the place of the one scheduled before.
    const std::int32_t id = pending.notification.id;
    std::erase_if(pending_, [id](const Pending& p) { return p.notification.id == id; });
    pending_.push_back(std::move(pending));
}

Notifications::Notifications(App& app) : app_(app) {
    ResetBackend();
}

void Notifications::ResetBackend() {
    backend_ = std::make_unique<RecordingNotifications>(app_);
}

}  // namespace engine
