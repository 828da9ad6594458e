#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One argument of a systemd ExecStart= line, quoted so that systemd hands the program exactly
// these bytes: inside double quotes, with backslash and quote escaped, "%" doubled (specifiers)
// and "$" doubled (variables). Nothing when the text holds a control character, which a unit
// file line cannot carry safely.
std::optional<std::string> SystemdQuote(std::string_view argument);

// "2027-03-02 12:00:00 UTC": the instant as a systemd calendar event.
std::string SystemdCalendarUtc(std::chrono::system_clock::time_point when);

// Runs a program with these arguments (argv[0] an absolute path), no shell, output discarded;
// returns its exit status, or -1 when it could not be started.
int RunProgram(const std::vector<std::string>& argv);
// The program's absolute path from PATH, or empty when it is not there.
std::string FindProgram(std::string_view name);

// A notification left with the desktop's user-level scheduler, a systemd user timer, so that it
// is shown after the game has ended. Each id has a timer and a service unit in the user's unit
// folder; the service runs notify-send once when the timer elapses, which writes the id the
// desktop gave the notification to a file, so that the next start can take it off the list.
// Cancelling needs neither notify-send nor a notification bus: where systemctl cannot be
// reached the unit files are removed all the same.
class UserTimer {
public:
    struct Config {
        std::filesystem::path unitDir;  // ~/.config/systemd/user
        std::string unitPrefix;         // "game-reminder": units game-reminder-1.timer/.service
        std::string notifySend;         // absolute path of notify-send; empty: none
        std::string systemctl;  // absolute path of systemctl; empty: no user instance to reach
        std::string appName;
        std::string iconPath;  // a picture file; empty: none
        // Where the ids of shown notifications are kept (game-reminder-1.shown); empty: nowhere.
        std::filesystem::path shownDir;
        std::function<int(const std::vector<std::string>&)> run = RunProgram;
    };

    explicit UserTimer(Config config) : config_(std::move(config)) {}

    // The user's timers wherever their unit folder is known: able to schedule where this
    // desktop has a running systemd user instance and notify-send, else only to cancel what an
    // earlier run left.
    static std::optional<UserTimer> Detect(std::string unitPrefix, std::string appName,
                                           std::string iconPath);
    bool canSchedule() const { return !config_.systemctl.empty() && !config_.notifySend.empty(); }

    // Writes and starts the timer; false with the reason in error when it could not.
    bool Schedule(std::int32_t id, const std::string& title, const std::string& message,
                  std::chrono::system_clock::time_point due, std::string& error);
    // Stops the timer and removes its units; nothing is run when there are none.
    void Cancel(std::int32_t id);
    // The file that holds the desktop's id of notification `id` once shown; empty: none.
    std::filesystem::path ShownIdFile(std::int32_t id) const;

    // The unit texts as Schedule writes them.
    std::optional<std::string> ServiceUnit(std::int32_t id, const std::string& title,
                                           const std::string& message) const;
    std::string TimerUnit(std::chrono::system_clock::time_point due) const;
    std::string UnitHeader() const;
    std::string UnitName(std::int32_t id, std::string_view suffix) const;
    const Config& config() const { return config_; }
    void SetIconPath(std::string path) { config_.iconPath = std::move(path); }
    void SetShownDir(std::filesystem::path dir) { config_.shownDir = std::move(dir); }

private:
    Config config_;
};

}  // namespace engine
