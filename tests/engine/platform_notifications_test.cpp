/*
 * Follows a reminder from the Notifications service to the files that systemd reads.
 * RecordingNotifications keeps requests in memory and logs them; UserTimer writes a .service and a
 * .timer unit and calls systemctl; DesktopNotifications shows what is due when polled and, when
 * destroyed, can leave a pending one-time reminder to a UserTimer. Both fixtures put the units in
 * a test folder and replace systemctl with a callback that records the command lines. Where the
 * bus address or PATH matters, the environment is set before the code that reads it runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/desktop/desktop_notifications.h"
#include "engine/desktop/desktop_user_timer.h"
#include "engine/platform/notifications.h"
#include "tests/engine/scoped_env.h"
#include "tests/engine/store_test_dir.h"

using engine::App;
using engine::LocalNotification;
using engine::UserTimer;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, so a missing unit shows up as a
    // failed comparison, not as an exception.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

LocalNotification Reminder(const std::string& title = "Title",
                           const std::string& message = "Text") {
    LocalNotification n;
    // Reminders made here share id 1, so a second one takes the place of the first unless the
    // caller changes the id, and the names of its unit files end in "-1".
    n.id = 1;
    n.title = title;
    n.message = message;
    return n;
}

// A user timer in a test folder whose systemctl calls are only written down.
struct TimerFixture : ::testing::Test {
    StoreTestDir dir;
    std::vector<std::vector<std::string>> commands;
    int exitStatus = 0;

    UserTimer::Config Config() {
        UserTimer::Config config;
        config.unitDir = dir.path() / "systemd" / "user";
        config.unitPrefix = "game-reminder";
        config.notifySend = "/usr/bin/notify-send";
        config.systemctl = "/usr/bin/systemctl";
        config.appName = "The Game";
        config.iconPath = "/opt/the game/icon.png";
        // Holds a pointer to the fixture, so a timer made from this Config must not be used after
        // the test ends.
        config.run = [this](const std::vector<std::string>& argv) {
            commands.push_back(argv);
            return exitStatus;
        };
        return config;
    }
    std::filesystem::path Unit(const char* suffix) const {
        return dir.path() / "systemd" / "user" / (std::string("game-reminder-1") + suffix);
    }
};

}  // namespace

TEST(RecordingNotifications, LogsEveryRequestAndKeepsOnePendingPerId) {
    App app{App::Config{}};
    auto& notifications = app.Service<engine::Notifications>();
    notifications.ScheduleOneTime(Reminder("A", "first"), 1000);
    notifications.ScheduleRepeating(Reminder("B", "second"), 5000, 60000);
    notifications.ClearAll();
    // The cast to a reference throws std::bad_cast if a plain App came with another backend.
    auto& recording = dynamic_cast<engine::RecordingNotifications&>(notifications.backend());
    // B took the place of A under id 1. ClearAll leaves pending requests alone; Cancel is what
    // removes them.
    ASSERT_EQ(recording.pending().size(), 1u);
    EXPECT_EQ(recording.pending()[0].notification.title, "B");
    EXPECT_EQ(recording.pending()[0].intervalMs, 60000);
    notifications.Cancel(1);
    EXPECT_TRUE(recording.pending().empty());
    EXPECT_EQ(app.events().lines(),
              (std::vector<std::string>{
                  "notify schedule id=1 delay_ms=1000 title=\"A\" message=\"first\"",
                  "notify repeating id=1 delay_ms=5000 interval_ms=60000 title=\"B\" "
                  "message=\"second\"",
                  "notify clear", "notify cancel id=1"}));
}

TEST(RecordingNotifications, ATappedActionReachesItsHandler) {
    App app{App::Config{}};
    std::vector<std::string> tapped;
    LocalNotification n = Reminder();
    n.actions.push_back(
        {"later", "Later", false, [&](const std::string& id) { tapped.push_back(id); }});
    auto& notifications = app.Service<engine::Notifications>();
    notifications.ScheduleOneTime(n, 10);
    auto& recording = dynamic_cast<engine::RecordingNotifications&>(notifications.backend());
    // True means that a handler was found and called. An unknown action or an unknown id gives
    // false and calls nothing, hence the single entry in tapped.
    EXPECT_TRUE(recording.TapAction(1, "later"));
    EXPECT_FALSE(recording.TapAction(1, "never"));
    EXPECT_FALSE(recording.TapAction(2, "later"));
    EXPECT_EQ(tapped, std::vector<std::string>{"later"});
}

TEST(SystemdQuote, HandsTheProgramExactlyTheTextOrRefusesIt) {
    // The result is a double-quoted word for a unit file. A backslash goes before quotes and
    // backslashes; % and $ are doubled, because systemd would otherwise expand %h or $HOME.
    // Characters such as ; and ~ stay as they are, since no shell reads the line. A control
    // character, 0x7f included, makes the whole text refused, while UTF-8 letters are kept.
    struct Case {
        const char* text;
        const char* quoted;  // nullptr: refused
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"", "\"\""},
        {"two words", "\"two words\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"ends with \\", "\"ends with \\\\\""},
        {"100% %h", "\"100%% %%h\""},
        {"$HOME ${PATH}", "\"$$HOME $${PATH}\""},
        {"d'attente ; rm -rf ~", "\"d'attente ; rm -rf ~\""},
        {"Vous avez reçu 1 Evolution Dot !", "\"Vous avez reçu 1 Evolution Dot !\""},
        {"line\nbreak", nullptr},
        {"tab\there", nullptr},
        {"bell\x07", nullptr},
        {"del\x7f", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto quoted = engine::SystemdQuote(c.text);
        // An empty text is not a refusal: it gives a pair of quotes, so the program still gets an
        // argument.
        if (c.quoted) {
            ASSERT_TRUE(quoted.has_value());
            EXPECT_EQ(*quoted, c.quoted);
        } else {
            EXPECT_FALSE(quoted.has_value());
        }
    }
}

TEST(SystemdCalendar, WritesTheInstantInUtc) {
    // 2027-03-02T12:00:00Z
    const std::chrono::system_clock::time_point when{std::chrono::seconds(1803988800)};
    EXPECT_EQ(engine::SystemdCalendarUtc(when), "2027-03-02 12:00:00 UTC");
    // Fractions are cut off, not rounded: 12:00:00.999 is still 12:00:00.
    EXPECT_EQ(engine::SystemdCalendarUtc(when + std::chrono::milliseconds(999)),
              "2027-03-02 12:00:00 UTC");
}

TEST_F(TimerFixture, ScheduleWritesBothUnitsAndStartsTheTimer) {
    UserTimer timer(Config());
    const std::chrono::system_clock::time_point due{std::chrono::seconds(1803988800)};
    std::string error;
    ASSERT_TRUE(timer.Schedule(1, "Title with \"quotes\" and $HOME", "100% sure", due, error))
        << error;
    // Compared as a whole, so a change to the template has to be made here too. Persistent=true
    // lets systemd catch up on a reminder whose time passed while the timer was not running, and
    // AccuracySec=1s narrows the delay of up to a minute it would otherwise allow itself.
    EXPECT_EQ(ReadFile(Unit(".timer")),
              "# Written by The Game; removed again when the game starts.\n"
              "[Unit]\n"
              "Description=The Game reminder\n"
              "\n"
              "[Timer]\n"
              "OnCalendar=2027-03-02 12:00:00 UTC\n"
              "AccuracySec=1s\n"
              "Persistent=true\n"
              "\n"
              "[Install]\n"
              "WantedBy=timers.target\n");
    // The "--" ends the options of notify-send: a title that begins with a dash is then still a
    // title.
    EXPECT_EQ(ReadFile(Unit(".service")),
              "# Written by The Game; removed again when the game starts.\n"
              "[Unit]\n"
              "Description=The Game reminder\n"
              "\n"
              "[Service]\n"
              "Type=oneshot\n"
              "ExecStart=\"/usr/bin/notify-send\" \"--app-name=The Game\" "
              "\"--icon=/opt/the game/icon.png\" \"--\" "
              "\"Title with \\\"quotes\\\" and $$HOME\" \"100%% sure\"\n");
    // The reload has to come first, or systemd might not know the new units it is told to enable.
    EXPECT_EQ(commands,
              (std::vector<std::vector<std::string>>{
                  {"/usr/bin/systemctl", "--user", "daemon-reload"},
                  {"/usr/bin/systemctl", "--user", "enable", "--now", "game-reminder-1.timer"}}));
    EXPECT_FALSE(std::filesystem::exists(Unit(".timer.tmp")));
}

TEST_F(TimerFixture, ATextThatCannotGoIntoAUnitFileWritesNothing) {
    UserTimer timer(Config());
    std::string error;
    // The message holds a line break, which SystemdQuote refuses. That has to be found out before
    // anything is written or run, or half a reminder would be left.
    EXPECT_FALSE(timer.Schedule(1, "Title", "two\nlines", std::chrono::system_clock::now(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(Unit(".service")));
    EXPECT_TRUE(commands.empty());
}

TEST_F(TimerFixture, AFailingSystemctlIsReported) {
    exitStatus = 1;
    UserTimer timer(Config());
    std::string error;
    EXPECT_FALSE(timer.Schedule(1, "Title", "Text", std::chrono::system_clock::now(), error));
    EXPECT_NE(error.find("systemctl"), std::string::npos);
}

TEST_F(TimerFixture, CancelRemovesTheUnitsAndRunsNothingWhenThereAreNone) {
    UserTimer timer(Config());
    timer.Cancel(1);
    EXPECT_TRUE(commands.empty());
    std::string error;
    ASSERT_TRUE(timer.Schedule(1, "Title", "Text", std::chrono::system_clock::now(), error));
    commands.clear();
    timer.Cancel(1);
    EXPECT_FALSE(std::filesystem::exists(Unit(".timer")));
    EXPECT_FALSE(std::filesystem::exists(Unit(".service")));
    // The timer is stopped and disabled first; the reload comes last so that systemd forgets the
    // units.
    EXPECT_EQ(commands,
              (std::vector<std::vector<std::string>>{
                  {"/usr/bin/systemctl", "--user", "disable", "--now", "game-reminder-1.timer"},
                  {"/usr/bin/systemctl", "--user", "daemon-reload"}}));
}

TEST_F(TimerFixture, TheServiceKeepsTheIdTheDesktopGaveTheReminder) {
    UserTimer::Config config = Config();
    // With a shownDir, notify-send is run with --print-id and the service sends its output, the
    // notification's id, to a .shown file where a later run can take it up. Without one, as in the
    // exact comparison further up, neither setting is written.
    config.shownDir = dir.path() / "cache 100%";
    UserTimer timer(config);
    std::string error;
    ASSERT_TRUE(timer.Schedule(1, "Title", "Text", std::chrono::system_clock::now(), error))
        << error;
    const std::string service = ReadFile(Unit(".service"));
    EXPECT_NE(service.find("\"/usr/bin/notify-send\" \"--app-name=The Game\" "
                           "\"--icon=/opt/the game/icon.png\" \"--print-id\" \"--\""),
              std::string::npos)
        << service;
    const std::filesystem::path shown = dir.path() / "cache 100%" / "game-reminder-1.shown";
    EXPECT_EQ(timer.ShownIdFile(1), shown);
    // systemd would read "%" as a specifier.
    std::string path = shown.string();
    // Replaces the first % in the path, which is the one of "cache 100%" as long as the test
    // folder's own path has none. The space needs no quotes, as this setting takes the rest of the
    // line.
    path.replace(path.find('%'), 1, "%%");
    EXPECT_NE(service.find("\nStandardOutput=truncate:" + path + "\n"), std::string::npos)
        << service;
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "cache 100%"));
}

TEST_F(TimerFixture, WithoutAUserInstanceOrNotifySendNothingIsScheduled) {
    // The first pass clears systemctl, the second notifySend. Either one missing is enough to
    // refuse, and the error names the one that is missing.
    for (const bool systemctl : {false, true}) {
        SCOPED_TRACE(systemctl ? "no notify-send" : "no systemd user instance");
        UserTimer::Config config = Config();
        (systemctl ? config.notifySend : config.systemctl).clear();
        UserTimer timer(config);
        EXPECT_FALSE(timer.canSchedule());
        std::string error;
        EXPECT_FALSE(timer.Schedule(1, "Title", "Text", std::chrono::system_clock::now(), error));
        EXPECT_NE(error.find(systemctl ? "notify-send" : "systemd"), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(Unit(".timer")));
        EXPECT_TRUE(commands.empty());
    }
}

TEST_F(TimerFixture, WithoutAUserInstanceToAskCancelRemovesTheFilesAnyway) {
    {
        UserTimer timer(Config());
        std::string error;
        ASSERT_TRUE(timer.Schedule(1, "Title", "Text", std::chrono::system_clock::now(), error));
    }
    // What `systemctl --user enable` linked.
    const auto wants = dir.path() / "systemd" / "user" / "timers.target.wants";
    std::filesystem::create_directories(wants);
    std::filesystem::create_symlink(Unit(".timer"), wants / "game-reminder-1.timer");
    commands.clear();
    UserTimer::Config config = Config();
    // With no systemctl to call, Cancel has to delete the two units and the link itself.
    config.systemctl.clear();
    UserTimer(config).Cancel(1);
    EXPECT_FALSE(std::filesystem::exists(Unit(".timer")));
    EXPECT_FALSE(std::filesystem::exists(Unit(".service")));
    // symlink_status looks at the link itself. exists() would follow it, and a link left pointing
    // to the deleted timer would look as if it were gone.
    EXPECT_FALSE(std::filesystem::is_symlink(
        std::filesystem::symlink_status(wants / "game-reminder-1.timer")));
    EXPECT_TRUE(commands.empty());
}

TEST_F(TimerFixture, DetectFindsTheUnitFolderAlsoWithoutARunningUserInstance) {
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().c_str());  // no systemd/private in it
    ScopedEnv config("XDG_CONFIG_HOME", (dir.path() / "config").c_str());
    // A timer is returned even without a user instance, with systemctl left empty: it cannot
    // schedule, but as the test above shows, such a timer can still remove files from unitDir.
    const auto timer = UserTimer::Detect("game-reminder", "The Game", {});
    ASSERT_TRUE(timer.has_value());
    EXPECT_FALSE(timer->canSchedule());
    EXPECT_TRUE(timer->config().systemctl.empty());
    EXPECT_EQ(timer->config().unitDir, dir.path() / "config" / "systemd" / "user");
}

TEST(RunProgram, RunsAnAbsolutePathWithoutAShellAndReportsItsStatus) {
    const std::string truePath = engine::FindProgram("true");
    const std::string falsePath = engine::FindProgram("false");
    ASSERT_FALSE(truePath.empty());
    ASSERT_FALSE(falsePath.empty());
    EXPECT_EQ(engine::RunProgram({truePath}), 0);
    EXPECT_EQ(engine::RunProgram({falsePath}), 1);
    // A shell would read these as two commands; the program only gets an argument.
    EXPECT_EQ(engine::RunProgram({truePath, "; exit 3"}), 0);
    // A bare name is refused, though FindProgram finds it in PATH; -1 sets a program that did not
    // run apart from the exit statuses above.
    EXPECT_EQ(engine::RunProgram({"true"}), -1);
    EXPECT_EQ(engine::RunProgram({"/nonexistent/program"}), -1);
}

TEST(FindProgram, SkipsRelativePathEntries) {
    StoreTestDir dir;
    const auto tool = dir.path() / "tool";
    std::ofstream(tool) << "#!/bin/sh\n";
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    // Leads from the working directory to the tool, so the lookup below would succeed if relative
    // entries were used.
    const std::string cwdEntry = std::filesystem::relative(dir.path()).string();
    {
        ScopedEnv path("PATH", (cwdEntry + ":/nonexistent").c_str());
        EXPECT_EQ(engine::FindProgram("tool"), "");
    }
    // The empty entry between the colons traditionally means the working directory; it must not
    // keep the search from reaching the folder after it.
    ScopedEnv path("PATH", ("/nonexistent::" + dir.path().string()).c_str());
    EXPECT_EQ(engine::FindProgram("tool"), tool.string());
}

namespace {

struct DesktopNotificationsFixture : ::testing::Test {
    StoreTestDir dir;
    App app{App::Config{}};
    std::vector<std::string> warnings;
    std::vector<std::vector<std::string>> commands;

    void SetUp() override {
        app.log().SetEcho(false);
        app.log().AddListener([this](engine::Log::Level level, const std::string& text) {
            if (level == engine::Log::Level::Warning) warnings.push_back(text);
        });
    }
    engine::DesktopNotifications::Options Options() {
        engine::DesktopNotifications::Options options;
        options.appName = "The Game";
        options.appId = "game";
        UserTimer::Config config;
        config.unitDir = dir.path() / "units";
        config.unitPrefix = "game-reminder";
        config.notifySend = "/usr/bin/notify-send";
        config.systemctl = "/usr/bin/systemctl";
        config.appName = "The Game";
        config.run = [this](const std::vector<std::string>& argv) {
            commands.push_back(argv);
            return 0;
        };
        options.timer = UserTimer(config);
        return options;
    }
};

}  // namespace

TEST_F(DesktopNotificationsFixture, WithoutASessionBusItWarnsOnceAndPlaysOn) {
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    // The test folder holds no bus socket, so the usual fallback, a bus in XDG_RUNTIME_DIR, finds
    // none either.
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().c_str());
    {
        engine::DesktopNotifications notifications(app, Options());
        EXPECT_FALSE(notifications.available());
        // Each of these calls could run into the missing bus, in any of the three rounds, yet one
        // warning is all that may come of it.
        for (int i = 0; i < 3; ++i) {
            notifications.ScheduleOneTime(Reminder(), 0);
            notifications.Poll();
            notifications.Cancel(1);
            notifications.ClearAll();
        }
        // Still pending when the object is destroyed, which is when reminders are handed to the
        // timer.
        notifications.ScheduleOneTime(Reminder(), 60000);
    }
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("D-Bus"), std::string::npos);
    // Nothing can show a notification there, so nothing is left with a timer either.
    EXPECT_TRUE(commands.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "units"));
}

TEST_F(DesktopNotificationsFixture, WithoutASessionBusTheTimerAnEarlierRunLeftIsStillRemoved) {
    {
        // Plays the earlier run: it leaves unit files behind and goes out of scope without
        // cancelling.
        UserTimer timer(*Options().timer);
        std::string error;
        ASSERT_TRUE(timer.Schedule(1, "Title", "Text", std::chrono::system_clock::now(), error));
    }
    commands.clear();
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().c_str());
    {
        engine::DesktopNotifications notifications(app, Options());
        EXPECT_FALSE(notifications.available());
        notifications.Cancel(1);  // what the game does at every start
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "units" / "game-reminder-1.timer"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "units" / "game-reminder-1.service"));
    EXPECT_EQ(commands,
              (std::vector<std::vector<std::string>>{
                  {"/usr/bin/systemctl", "--user", "disable", "--now", "game-reminder-1.timer"},
                  {"/usr/bin/systemctl", "--user", "daemon-reload"}}));
}

TEST_F(DesktopNotificationsFixture, ClearingTakesUpTheIdsEarlierRunsLeft) {
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS",
                  ("unix:path=" + (dir.path() / "no-bus").string()).c_str());
    auto options = Options();
    options.timer->SetShownDir(dir.path() / "cache");
    std::filesystem::create_directories(dir.path() / "cache");
    // Laid out as the service leaves it: prefix, id and .shown as the name, the notification's id
    // as the content.
    std::ofstream(dir.path() / "cache" / "game-reminder-1.shown") << "42\n";
    std::ofstream(dir.path() / "cache" / "other-1.shown") << "7\n";  // not the game's
    {
        engine::DesktopNotifications notifications(app, options);
        // An address is set, and that is enough to count as available, though no bus answers
        // there.
        ASSERT_TRUE(notifications.available());
        // Files are matched by the unit prefix: game-reminder-1.shown is taken up and removed,
        // other-1.shown stays.
        notifications.ClearAll();
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "cache" / "game-reminder-1.shown"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "cache" / "other-1.shown"));
}

TEST_F(DesktopNotificationsFixture, WhatIsPendingAtTheEndIsLeftWithTheUserTimer) {
    // A bus address that leads nowhere: libnotify only finds out when it shows something.
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS",
                  ("unix:path=" + (dir.path() / "no-bus").string()).c_str());
    const auto before = std::chrono::system_clock::now();
    {
        engine::DesktopNotifications notifications(app, Options());
        ASSERT_TRUE(notifications.available());
        // A start cancels what an earlier run left.
        notifications.Cancel(1);
        notifications.ScheduleOneTime(Reminder("Tomorrow", "Come back"), 3'600'000);
        LocalNotification other = Reminder();
        other.id = 2;
        notifications.ScheduleRepeating(other, 5000, 60000);
        // Nothing is due yet, so the bus is not tried and no warning appears.
        notifications.Poll();
    }
    const std::string timer = ReadFile(dir.path() / "units" / "game-reminder-1.timer");
    const std::string expected =
        "OnCalendar=" + engine::SystemdCalendarUtc(before + std::chrono::hours(1));
    // Seconds are cut off, so a short delay can cross into the next one: with before at 10:00:00.9
    // and scheduling at 10:00:01.1, the unit says 11:00:01 instead of 11:00:00. Both are accepted.
    const std::string later =
        "OnCalendar=" +
        engine::SystemdCalendarUtc(before + std::chrono::hours(1) + std::chrono::seconds(1));
    EXPECT_TRUE(timer.find(expected) != std::string::npos || timer.find(later) != std::string::npos)
        << timer;
    EXPECT_NE(ReadFile(dir.path() / "units" / "game-reminder-1.service")
                  .find("\"Tomorrow\" \"Come back\""),
              std::string::npos);
    // Repeating notifications end with the game.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "units" / "game-reminder-2.timer"));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(DesktopNotificationsFixture, ACancelledNotificationLeavesNoTimer) {
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS",
                  ("unix:path=" + (dir.path() / "no-bus").string()).c_str());
    {
        engine::DesktopNotifications notifications(app, Options());
        notifications.ScheduleOneTime(Reminder(), 3'600'000);
        // Cancelled while still in memory. No unit was written, so neither this call nor the end
        // of the object has anything for systemctl to do.
        notifications.Cancel(1);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "units" / "game-reminder-1.timer"));
    EXPECT_TRUE(commands.empty());
}

TEST_F(DesktopNotificationsFixture, ANotificationThatCannotBeShownIsReportedOnce) {
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS",
                  ("unix:path=" + (dir.path() / "no-bus").string()).c_str());
    {
        engine::DesktopNotifications notifications(app, Options());
        for (int i = 0; i < 3; ++i) {
            // A delay of 0 is due at once, so the Poll below tries to show it and fails, three
            // times in all for one warning.
            notifications.ScheduleOneTime(Reminder(), 0);
            notifications.Poll();
        }
    }
    EXPECT_EQ(warnings.size(), 1u);
    // Shown (or tried) at its time, it is no longer pending at the end.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "units" / "game-reminder-1.timer"));
}
