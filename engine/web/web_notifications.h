#pragma once

#include "engine/platform/notifications.h"

namespace engine {

// Reminders in a browser, through its Notification API where the player allowed them: the
// page keeps a timer per notification while it is open (a phone shows it through the page's
// service worker). Where notifications are not allowed, or the page is closed before the
// moment, nothing is shown and nothing breaks. Actions are not offered: a browser shows them
// only for notifications a service worker handles, and a tap opens the page anyway.
class WebNotifications final : public NotificationBackend {
public:
    void ScheduleOneTime(const LocalNotification& notification, std::int64_t delayMs) override;
    void ScheduleRepeating(const LocalNotification& notification, std::int64_t firstDelayMs,
                           std::int64_t intervalMs) override;
    void Cancel(std::int32_t id) override;
    void ClearAll() override;
    // Asks once, while the player's tap or key still counts as the reason for asking.
    void AskPermission() override;
};

}  // namespace engine
