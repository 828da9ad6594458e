// The desktop's reminders in a program that, like the game, does not link libnotify: neither it
// nor GLib's libraries are mapped until the first reminder is set, then libnotify is loaded from
// the system.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/app.h"
#include "engine/desktop/desktop_notifications.h"
#include "tests/on_demand/on_demand.h"

TEST(NotifyOnDemand, LibnotifyIsLoadedWhenTheFirstReminderIsSet) {
    // A bus address that leads nowhere: libnotify only finds out when it shows something.
    const auto dir = std::filesystem::temp_directory_path() / "quillory-notify-on-demand";
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (dir / "no-bus").string()).c_str(), 1);
    engine::App app{engine::App::Config{}};
    app.log().SetEcho(false);
    engine::DesktopNotifications::Options options;
    options.appName = "The Game";
    options.appId = "game";
    engine::DesktopNotifications notifications(app, options);
    ASSERT_TRUE(notifications.available());
    notifications.Poll();
    EXPECT_FALSE(Mapped("libnotify")) << "libnotify is loaded before any reminder";
    EXPECT_FALSE(Mapped("libgio-2.0")) << "GIO is loaded before any reminder";
    EXPECT_FALSE(notifications.SecondsToNextDue());

    engine::LocalNotification reminder;
    reminder.id = 1;
    reminder.title = "Tomorrow";
    reminder.message = "Come back";
    notifications.ScheduleOneTime(reminder, 60000);
    EXPECT_TRUE(Mapped("libnotify"));
    EXPECT_TRUE(notifications.available());
    ASSERT_TRUE(notifications.SecondsToNextDue());
    EXPECT_GT(*notifications.SecondsToNextDue(), 50.0);
}
