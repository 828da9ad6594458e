#include "engine/desktop/desktop_user_timer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <system_error>

extern char** environ;

namespace engine {

namespace {

// The file appears complete or not at all: systemd may read the folder at any moment.
bool WriteAtomically(const std::filesystem::path& path, const std::string& text,
                     std::string& error) {
    // The temporary file sits beside the target, so the rename stays within one file system and
    // replaces an older file in one step.
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing before the check brings a full disk to light here, while the target is still
        // untouched.
        out.flush();
        if (!out) {
            error = "could not write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::permissions(temp, std::filesystem::perms(0644),
                                 std::filesystem::perm_options::replace, ec);
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "could not write " + path.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

// A unit file value outside ExecStart: only the specifier character is special there.
std::string UnitValue(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Control characters are dropped, since a line break would start a new line in the unit.
        // The text 50% off becomes 50%% off.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) continue;
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

std::string Getenv(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// Works byte by byte: the argument 5% of $20 becomes "5%% of $$20", quotes included. A control
// character fails the whole argument instead of being dropped as in UnitValue.
std::optional<std::string> SystemdQuote(std::string_view argument) {
    std::string out = "\"";
    for (char c : argument) {
        // As a signed char, the bytes of non-ASCII UTF-8 text would be negative and pass for
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return std::nullopt;
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '%':
                out += "%%";
                break;
            case '$':
                out += "$$";
                break;
            default:
                out += c;
        }
    }
    out += '"';
    return out;
}

std::string SystemdCalendarUtc(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::seconds>(when));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    // tm counts years from 1900 and months from 0: tm_year 127 and tm_mon 2 print as 2027-03.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

int RunProgram(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty() || argv[0][0] != '/') return -1;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input, output and error all go to /dev/null, so the child neither waits for input
    // nor writes to the game's terminal.
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY,
                                         0);
    pid_t pid = 0;
    // posix_spawn, not posix_spawnp: the path is already resolved and nothing falls back to a
    // shell.
    const int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // A program killed by a signal has no exit status and counts as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FindProgram(std::string_view name) {
    const std::string path = Getenv("PATH");
    std::size_t start = 0;
    // start moves past one colon at a time: for "/usr/bin:/bin" it goes 0, 9, then 14, which is
    // beyond the size of 13 and ends the loop. An empty PATH gives one empty entry, which is
    // skipped.
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string dir = path.substr(start, end - start);
        start = end + 1;
        // A relative entry would find programs in whatever folder the game was started from.
        if (dir.empty() || dir[0] != '/') continue;
        const std::string candidate = dir + "/" + std::string(name);
        struct stat info {};
        // Folders can carry the execute bit too, hence the test for a regular file. The first
        // match in PATH order wins.
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

std::optional<UserTimer> UserTimer::Detect(std::string unitPrefix, std::string appName,
                                           std::string iconPath) {
    // A running systemd user instance keeps its private socket in the runtime folder.
    const std::string runtime = Getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    const bool running =
        !runtime.empty() && runtime[0] == '/' &&
        std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", ec);
    Config config;
    if (running) config.systemctl = FindProgram("systemctl");
    config.notifySend = FindProgram("notify-send");
    // Relative XDG folders are to be ignored.
    std::filesystem::path configHome = Getenv("XDG_CONFIG_HOME");
    if (configHome.empty() || !configHome.is_absolute()) {
        const std::string home = Getenv("HOME");
        if (home.empty() || home[0] != '/') return std::nullopt;
        configHome = std::filesystem::path(home) / ".config";
    }
    config.unitDir = configHome / "systemd" / "user";
    config.unitPrefix = std::move(unitPrefix);
    config.appName = std::move(appName);
    config.iconPath = std::move(iconPath);
    return UserTimer(std::move(config));
}

// With the prefix "game-reminder", id 3 gives game-reminder-3.timer and game-reminder-3.service.
// The shared stem is how systemd knows which service the timer starts.
std::string UserTimer::UnitName(std::int32_t id, std::string_view suffix) const {
    return config_.unitPrefix + "-" + std::to_string(id) + std::string(suffix);
}

// What both units of a reminder begin with: who wrote them, and what they are.
std::string UserTimer::UnitHeader() const {
    return "# Written by " + UnitValue(config_.appName) +
           "; removed again when the game starts.\n"
           "[Unit]\n"
           "Description=" +
           UnitValue(config_.appName) + " reminder\n\n";
}

std::filesystem::path UserTimer::ShownIdFile(std::int32_t id) const {
    if (config_.shownDir.empty()) return {};
    return config_.shownDir / UnitName(id, ".shown");
}

std::optional<std::string> UserTimer::ServiceUnit(std::int32_t id, const std::string& title,
                                                  const std::string& message) const {
    std::vector<std::string> argv{config_.notifySend, "--app-name=" + config_.appName};
    if (!config_.iconPath.empty()) argv.push_back("--icon=" + config_.iconPath);
    // notify-send prints the id the desktop gave the notification (libnotify 0.8 and later);
    // systemd writes it to the file the next start reads to take the reminder off the list. A
    // path a unit line cannot carry keeps no id.
    const std::string shown = ShownIdFile(id).string();
    const bool keepsId = !shown.empty() && SystemdQuote(shown).has_value();
    if (keepsId) argv.push_back("--print-id");
    // After "--" a title that starts with a dash is still a title.
    argv.insert(argv.end(), {"--", title, message});
    std::string exec;
    for (const std::string& a : argv) {
        auto quoted = SystemdQuote(a);
        if (!quoted) return std::nullopt;
        exec += (exec.empty() ? "" : " ") + *quoted;
    }
    return UnitHeader() +
           "[Service]\n"
           "Type=oneshot\n"
           "ExecStart=" +
           exec + "\n" + (keepsId ? "StandardOutput=truncate:" + UnitValue(shown) + "\n" : "");
}

std::string UserTimer::TimerUnit(std::chrono::system_clock::time_point due) const {
    // Persistent: a reminder missed while the computer was off is shown at the next login.
    return UnitHeader() +
           "[Timer]\n"
           "OnCalendar=" +
           SystemdCalendarUtc(due) +
           "\n"
           "AccuracySec=1s\n"
           "Persistent=true\n"
           "\n"
           "[Install]\n"
           "WantedBy=timers.target\n";
}

bool UserTimer::Schedule(std::int32_t id, const std::string& title, const std::string& message,
                         std::chrono::system_clock::time_point due, std::string& error) {
    if (!canSchedule()) {
        error = config_.systemctl.empty() ? "no systemd user instance to leave it with"
                                          : "notify-send is not installed";
        return false;
    }
    const auto service = ServiceUnit(id, title, message);
    if (!service) {
        error = "the reminder's text holds a control character";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(config_.unitDir, ec);
    if (ec) {
        error = "could not make " + config_.unitDir.string() + ": " + ec.message();
        return false;
    }
    if (!config_.shownDir.empty()) std::filesystem::create_directories(config_.shownDir, ec);
    if (!WriteAtomically(config_.unitDir / UnitName(id, ".service"), *service, error) ||
        !WriteAtomically(config_.unitDir / UnitName(id, ".timer"), TimerUnit(due), error))
        return false;
    const std::string timer = UnitName(id, ".timer");
    if (config_.run({config_.systemctl, "--user", "daemon-reload"}) != 0 ||
        config_.run({config_.systemctl, "--user", "enable", "--now", timer}) != 0) {
        error = "systemctl could not start " + timer;
        return false;
    }
    return true;
}

void UserTimer::Cancel(std::int32_t id) {
    const auto timer = config_.unitDir / UnitName(id, ".timer");
    const auto service = config_.unitDir / UnitName(id, ".service");
    // Where `enable` linked the timer in.
    const auto wanted = config_.unitDir / "timers.target.wants" / UnitName(id, ".timer");
    std::error_code ec;
    const bool linked = std::filesystem::is_symlink(std::filesystem::symlink_status(wanted, ec));
    if (!std::filesystem::exists(timer, ec) && !std::filesystem::exists(service, ec) && !linked)
        return;
    const bool reachable = !config_.systemctl.empty();
    if (reachable)
        config_.run({config_.systemctl, "--user", "disable", "--now", UnitName(id, ".timer")});
    // Without a user instance to ask (or when it did not answer) the files go all the same, so
    // that the timer cannot fire at the next login.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(wanted, ec)))
        std::filesystem::remove(wanted, ec);
    std::filesystem::remove(timer, ec);
    std::filesystem::remove(service, ec);
    if (reachable) config_.run({config_.systemctl, "--user", "daemon-reload"});
}

}  // namespace engine
