#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/desktop/desktop_user_timer.h"
#include "engine/platform/notifications.h"

namespace engine {

class App;
struct Libnotify;

// Local notifications on a Linux desktop. While the game runs (also minimised) a notification
// is shown through libnotify when it is due; Poll, called by the frame loop also while the
// window is minimised, shows it and delivers taps on its actions. A one-time notification
// still pending when the game ends is handed to a systemd user timer, where the desktop has
// one, so that it is shown all the same; cancelling it removes the timer again, also one left
// by an earlier run.
//
// Without a D-Bus session (or without libnotify, which is loaded at the first reminder) nothing
// can be shown: the game says so once in the log and plays on.
class DesktopNotifications : public NotificationBackend {
public:
    struct Options {
        std::string appName;                 // shown by the desktop as the sender
        std::string appId;                   // names the timer units and the icon cache
        std::string iconPath;                // the app's icon (SVG or PNG)
        std::function<void()> bringToFront;  // for actions that open the app
        // Where a systemd user timer takes over at the end; none: no timer.
        std::optional<UserTimer> timer;
    };

    DesktopNotifications(App& app, Options options);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    // The options this desktop offers: its user timer when it has one.
    static Options Detect(std::string appName, std::string appId, std::string iconPath);

    void ScheduleOneTime(const LocalNotification& notification, std::int64_t delayMs) override;
    void ScheduleRepeating(const LocalNotification& notification, std::int64_t firstDelayMs,
                           std::int64_t intervalMs) override;
    void Cancel(std::int32_t id) override;
    void ClearAll() override;

    // Shows what is due and hands action taps to their handlers.
    void Poll();
    bool available() const { return available_; }
    // Seconds until the next pending notification falls due (0 when overdue); nothing when
    // none is pending or none can be shown.
    std::optional<double> SecondsToNextDue() const;
    // A shown notification may still be tapped: its actions come in through Poll.
    bool awaitingActions() const { return !shown_.empty(); }

private:
    struct Pending {
        LocalNotification notification;
        std::chrono::steady_clock::time_point due;
        std::chrono::milliseconds interval{0};
    };
    struct Shown;
    void Add(const LocalNotification& notification, std::int64_t delayMs, std::int64_t intervalMs);
    void Show(const LocalNotification& notification);
    // libnotify loaded and initialised, at the first reminder; false when it cannot be.
    bool Ready();
    void WarnOnce(const std::string& text);
    std::string IconFile();

    App& app_;
    Options options_;
    bool available_ = false;  // a session bus, and libnotify where it was asked for
    const Libnotify* notify_ = nullptr;
    bool warned_ = false;
    std::optional<std::string> iconFile_;
    std::vector<Pending> pending_;
    std::map<std::int32_t, std::unique_ptr<Shown>> shown_;
};

}  // namespace engine
