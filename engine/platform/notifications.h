#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class App;

// A button on a notification. A tap calls handler with the identifier; a foreground action
// brings the app to the front first.
struct NotificationAction {
    std::string identifier;
    std::string title;
    bool foreground = true;
    std::function<void(const std::string& identifier)> handler;
};

// What a local notification shows. The colour and the sound, vibrate and lights flags are
// what a phone makes of them; a desktop shows the title, the message and the app's icon.
struct LocalNotification {
    std::int32_t id = 0;
    std::string title;
    std::string message;
    std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;  // background colour
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string bigIcon;    // an image resource of the app; empty: none
    std::string soundName;  // empty: the device's default sound
    std::string channel = "default";
    std::vector<NotificationAction> actions;
};

// The device's local notifications, shown by the device at a later time, also while the app
// is in the background. One backend per platform.
class NotificationBackend {
public:
    virtual ~NotificationBackend() = default;
    virtual void ScheduleOneTime(const LocalNotification& notification, std::int64_t delayMs) = 0;
    virtual void ScheduleRepeating(const LocalNotification& notification, std::int64_t firstDelayMs,
                                   std::int64_t intervalMs) = 0;
    // A scheduled notification with this id does not appear.
    virtual void Cancel(std::int32_t id) = 0;
    // The app's notifications that are shown are taken off the device's list.
    virtual void ClearAll() = 0;
    // Asks the player for leave to show notifications, where the device asks (a browser);
    // elsewhere leave is given with the app.
    virtual void AskPermission() {}
};

// Shows nothing: every request becomes a line of the app's event log
//   notify schedule id=1 delay_ms=90000000 title="..." message="..."
//   notify repeating id=1 delay_ms=5000 interval_ms=60000 title="..." message="..."
//   notify cancel id=1
//   notify clear
//   notify permission
// and keeps what is pending, so a test can see it and tap its actions.
class RecordingNotifications : public NotificationBackend {
public:
    explicit RecordingNotifications(App& app) : app_(app) {}

    void ScheduleOneTime(const LocalNotification& notification, std::int64_t delayMs) override;
    void ScheduleRepeating(const LocalNotification& notification, std::int64_t firstDelayMs,
                           std::int64_t intervalMs) override;
    void Cancel(std::int32_t id) override;
    void ClearAll() override;
    // Logged as "notify permission".
    void AskPermission() override;

    struct Pending {
        LocalNotification notification;
        std::int64_t delayMs = 0;
        std::int64_t intervalMs = 0;  // 0: one time
    };
    const std::vector<Pending>& pending() const { return pending_; }
    // The player taps an action of a pending notification; false when there is none such.
    bool TapAction(std::int32_t id, const std::string& identifier);

private:
    void Replace(Pending pending);
    App& app_;
    std::vector<Pending> pending_;
};

// The app's notification service (app.Service<Notifications>()). It starts with a recording
// backend; the desktop runner installs the real one while its window lives.
class Notifications {
public:
    explicit Notifications(App& app);

    void SetBackend(std::unique_ptr<NotificationBackend> backend) { backend_ = std::move(backend); }
    void ResetBackend();
    NotificationBackend& backend() { return *backend_; }

    void ScheduleOneTime(const LocalNotification& notification, std::int64_t delayMs) {
        backend_->ScheduleOneTime(notification, delayMs);
    }
    void ScheduleRepeating(const LocalNotification& notification, std::int64_t firstDelayMs,
                           std::int64_t intervalMs) {
        backend_->ScheduleRepeating(notification, firstDelayMs, intervalMs);
    }
    void Cancel(std::int32_t id) { backend_->Cancel(id); }
    void ClearAll() { backend_->ClearAll(); }
    void AskPermission() { backend_->AskPermission(); }

private:
    App& app_;
    std::unique_ptr<NotificationBackend> backend_;
};

}  // namespace engine
