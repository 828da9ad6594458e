/*
 * Holds reminders in pending_ with a deadline on the steady clock and shows them through
 * libnotify's functions, which are reached by pointer once Ready has loaded them. Add replaces
 * whatever has the same id; Poll takes out what is due, passes it to Show, then turns GLib's main
 * loop so that action callbacks run. Each notification shown stays in shown_, whose entries own
 * the libnotify handles and the data those callbacks use. Small files with the desktop's ids let
 * ClearAll close notifications from an earlier run, and the destructor passes remaining one-time
 * reminders to the user timer.
 */
#include "engine/desktop/desktop_notifications.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/app.h"
#include "engine/desktop/libnotify_loader.h"

namespace engine {

namespace {

// Width and height asked for when an SVG icon is drawn as a PNG.
constexpr int kIconSize = 256;

std::string Getenv(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The session bus is named in the environment, or sits at its usual place in the runtime
// folder where a systemd user instance started it.
bool HasSessionBus() {
    // A non-empty variable is enough here; whether the bus answers shows only when Ready calls
    // init.
    if (!Getenv("DBUS_SESSION_BUS_ADDRESS").empty()) return true;
    const std::string runtime = Getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // With the error code, a folder that cannot be looked into counts as no bus instead of
    // throwing.
    return !runtime.empty() && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

// With no usable XDG_CACHE_HOME, HOME=/home/u and appId "game" give /home/u/.cache/game. A
// relative XDG_CACHE_HOME is passed over, as it would depend on the working folder.
std::filesystem::path CacheDir(const std::string& appId) {
    std::filesystem::path base = Getenv("XDG_CACHE_HOME");
    if (base.empty() || !base.is_absolute()) {
        const std::string home = Getenv("HOME");
        // The empty path means no cache: IconFile then draws no PNG, and an empty shownDir means
        // no id files are kept.
        if (home.empty() || home[0] != '/') return {};
        base = std::filesystem::path(home) / ".cache";
    }
    return base / appId;
}

}  // namespace

// A notification on the desktop's list, kept so that it can be closed again and its actions
// find their handlers.
struct DesktopNotifications::Shown {
    const Libnotify* notify = nullptr;
    NotifyNotification* handle = nullptr;
    std::vector<NotificationAction> actions;
    std::function<void()> bringToFront;
    // Only drops our reference. Taking the notification off the desktop's list is a separate close
    // call, made in ClearAll.
    ~Shown() {
        if (handle) notify->objectUnref(handle);
    }
};

DesktopNotifications::DesktopNotifications(App& app, Options options)
    : app_(app), options_(std::move(options)) {
    if (!HasSessionBus()) {
        // The timer stays: what an earlier run left with it is still cancelled at the start.
        WarnOnce("no D-Bus session: reminders cannot be shown on this desktop");
        return;
    }
    // libnotify itself waits for the first reminder (Ready).
    available_ = true;
}

// Success and failure both stick: a set notify_ skips the loading, and a failure clears
// available_, so later calls return false without trying again.
bool DesktopNotifications::Ready() {
    if (notify_ || !available_) return available_;
    std::string error;
    const Libnotify* notify = LoadLibnotify(error);
    if (!notify) {
        WarnOnce("reminders cannot be shown: " + error);
        return available_ = false;
    }
    if (!notify->init(options_.appName.c_str())) {
        WarnOnce("the desktop's notification service could not be reached");
        return available_ = false;
    }
    // Set only after init succeeded, so the destructor's uninit always has an init to match.
    notify_ = notify;
    return true;
}

DesktopNotifications::~DesktopNotifications() {
    // The game ends: what is still to come is left with the desktop's own scheduler.
    if (options_.timer && options_.timer->canSchedule() && !pending_.empty()) {
        // Detect left the timer without an icon, so it is set before any unit is written.
        options_.timer->SetIconPath(IconFile());
        const auto now = std::chrono::steady_clock::now();
        for (const Pending& p : pending_) {
            // Repeating reminders end with the game; only one-time ones have interval 0.
            if (p.interval.count() != 0) continue;
            // The timer needs a wall-clock moment, so the time left is carried over: 90 s left on
            // the steady clock becomes the system time plus 90 s. An overdue reminder counts as 0
            // s left.
            const auto due = std::chrono::system_clock::now() +
                             std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                 std::max(p.due - now, std::chrono::steady_clock::duration{}));
            std::string error;
            if (!options_.timer->Schedule(p.notification.id, p.notification.title,
                                          p.notification.message, due, error))
                app_.log().Warning("the reminder could not be left with the desktop: " + error);
        }
    }
    // The handles must be released while libnotify is still initialised, so this comes before
    // uninit.
    shown_.clear();
    if (notify_) notify_->uninit();
}

DesktopNotifications::Options DesktopNotifications::Detect(std::string appName, std::string appId,
                                                           std::string iconPath) {
    Options options;
    // Uses copies of the names, so it must come before the moves below. With appId "game",
    // reminder 7 gets units named game-reminder-7.
    options.timer = UserTimer::Detect(appId + "-reminder", appName, {});
    if (options.timer) options.timer->SetShownDir(CacheDir(appId));
    options.appName = std::move(appName);
    options.appId = std::move(appId);
    options.iconPath = std::move(iconPath);
    return options;
}

void DesktopNotifications::ScheduleOneTime(const LocalNotification& notification,
                                           std::int64_t delayMs) {
    Add(notification, delayMs, 0);
}

void DesktopNotifications::ScheduleRepeating(const LocalNotification& notification,
                                             std::int64_t firstDelayMs, std::int64_t intervalMs) {
    // At least a second: 0 would mark the reminder as one-time.
    Add(notification, firstDelayMs, std::max<std::int64_t>(intervalMs, 1000));
}

void DesktopNotifications::Add(const LocalNotification& notification, std::int64_t delayMs,
                               std::int64_t intervalMs) {
    // Comes before Ready so that a timer left by an earlier run goes even where nothing can be
    // shown.
    Cancel(notification.id);
    if (!Ready()) return;
    pending_.push_back({notification,
                        std::chrono::steady_clock::now() +
                            std::chrono::milliseconds(std::max<std::int64_t>(delayMs, 0)),
                        std::chrono::milliseconds(intervalMs)});
}

void DesktopNotifications::Cancel(std::int32_t id) {
    // Only what is still to come is dropped; a notification already shown stays until ClearAll.
    std::erase_if(pending_, [id](const Pending& p) { return p.notification.id == id; });
    if (options_.timer) options_.timer->Cancel(id);
}

void DesktopNotifications::ClearAll() {
    // shown_ is filled only by Show, which runs after Ready succeeded, so notify_ is set whenever
    // there is an entry.
    for (auto& [id, shown] : shown_)
        if (shown->handle) notify_->close(shown->handle, nullptr);
    shown_.clear();
    // What an earlier run showed, or its timer after it ended, is still on the desktop's list;
    // each left the id the desktop gave it in a file.
    if (!available_ || !options_.timer || options_.timer->config().shownDir.empty()) return;
    const std::string prefix = options_.timer->config().unitPrefix + "-";
    std::error_code ec;
    // A folder that cannot be opened gives an empty range through the error code, so a first run
    // passes straight by.
    for (const auto& entry :
         std::filesystem::directory_iterator(options_.timer->config().shownDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || entry.path().extension() != ".shown") continue;
        std::ifstream in(entry.path());
        long serverId = 0;
        // libnotify is loaded here only when there is something to close.
        if (in >> serverId && serverId > 0 && serverId <= G_MAXINT32 && Ready()) {
            // No handle survives from another run, so a blank notification is given the old id and
            // closed in its place.
            NotifyNotification* left = notify_->notificationNew("", nullptr, nullptr);
            notify_->objectSet(left, "id", static_cast<gint>(serverId), nullptr);
            notify_->close(left, nullptr);
            notify_->objectUnref(left);
        }
        // Removed whatever it held, so a file without a valid id is not read again at the next
        // call.
        std::filesystem::remove(entry.path(), ec);
    }
}

std::optional<double> DesktopNotifications::SecondsToNextDue() const {
    if (!available_ || pending_.empty()) return std::nullopt;
    auto next = pending_.front().due;
    // pending_ is in order of adding, not of due time, so every entry is looked at.
    for (const Pending& p : pending_) next = std::min(next, p.due);
    const std::chrono::duration<double> left = next - std::chrono::steady_clock::now();
    return std::max(0.0, left.count());
}

void DesktopNotifications::Poll() {
    if (!available_) return;
    const auto now = std::chrono::steady_clock::now();
    // Copies, since a one-time entry is erased in the same pass that finds it.
    std::vector<LocalNotification> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due > now) {
            ++it;
            continue;
        }
        due.push_back(it->notification);
        // Missed rounds are skipped, not made up: with an interval of 1000 ms and a due time 3200
        // ms ago, four steps lead to 800 ms from now and the reminder is shown once.
        if (it->interval.count() > 0) {
            while (it->due <= now) it->due += it->interval;
            ++it;
        } else {
            it = pending_.erase(it);
        }
    }
    for (const LocalNotification& n : due) Show(n);
    // libnotify reports taps on actions through GLib's main loop, which only turns here.
    if (!shown_.empty())
        while (notify_->mainContextIteration(nullptr, FALSE)) {
        }
}

void DesktopNotifications::Show(const LocalNotification& notification) {
    const std::string icon = IconFile();
    // On the heap because its address is the callbacks' data: moving the pointer into shown_ below
    // leaves that address as it is.
    auto shown = std::make_unique<Shown>();
    shown->notify = notify_;
    shown->handle = notify_->notificationNew(notification.title.c_str(),
                                             notification.message.c_str(),
                                             icon.empty() ? nullptr : icon.c_str());
    shown->actions = notification.actions;
    shown->bringToFront = options_.bringToFront;
    for (const NotificationAction& action : shown->actions) {
        notify_->addAction(
            shown->handle, action.identifier.c_str(), action.title.c_str(),
            [](NotifyNotification*, char* identifier, gpointer data) {
                auto* self = static_cast<Shown*>(data);
                for (const NotificationAction& a : self->actions) {
                    if (a.identifier != identifier) continue;
                    // The window comes forward first, so the handler runs with the game already
                    // asked into view.
                    if (a.foreground && self->bringToFront) self->bringToFront();
                    if (a.handler) a.handler(a.identifier);
                }
            },
            shown.get(), nullptr);
    }
    GError* error = nullptr;
    if (!notify_->show(shown->handle, &error)) {
        WarnOnce(std::string("a reminder could not be shown: ") +
                 (error ? error->message : "the notification service did not answer"));
        if (error) notify_->errorFree(error);
        // Leaving here destroys the local Shown, which releases the handle; nothing is entered in
        // shown_ and no id file is written.
        return;
    }
    // Kept where the next start looks, in case the game ends with it still on the list.
    if (options_.timer && !options_.timer->ShownIdFile(notification.id).empty()) {
        // Read only after show succeeded, as the desktop gives out the id then. It must be a gint,
        // the type of the "id" property.
        gint serverId = 0;
        notify_->objectGet(shown->handle, "id", &serverId, nullptr);
        std::error_code ec;
        std::filesystem::create_directories(options_.timer->config().shownDir, ec);
        std::ofstream(options_.timer->ShownIdFile(notification.id)) << serverId << "\n";
    }
    shown_[notification.id] = std::move(shown);
}

// One flag serves all messages, so after the first warning of any kind the later ones are not
// logged.
void DesktopNotifications::WarnOnce(const std::string& text) {
    if (warned_) return;
    warned_ = true;
    app_.log().Warning(text);
}

std::string DesktopNotifications::IconFile() {
    if (iconFile_) return *iconFile_;
    // Stored before trying, so that each early return below also remembers "no icon" and the work
    // is done once.
    iconFile_ = std::string();
    const std::filesystem::path source = options_.iconPath;
    if (source.empty()) return *iconFile_;
    if (source.extension() != ".svg") return *iconFile_ = source.string();
    // Notification daemons read PNG everywhere, SVG only where a loader for it is installed.
    const std::filesystem::path dir = CacheDir(options_.appId);
    if (dir.empty()) return *iconFile_;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path png = dir / "notify_icon_big.png";
    SDL_RWops* rw = SDL_RWFromFile(source.c_str(), "rb");
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, kIconSize, kIconSize) : nullptr;
    // The SVG loader leaves the stream open, so it is closed here whether or not the picture
    // loaded.
    if (rw) SDL_RWclose(rw);
    if (surface && IMG_SavePNG(surface, png.c_str()) == 0) *iconFile_ = png.string();
    if (surface) SDL_FreeSurface(surface);
    return *iconFile_;
}

}  // namespace engine
