#include "engine/web/web_notifications.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// A browser's timers count in a signed 32-bit number of milliseconds.
int TimerDelay(std::int64_t ms) {
    return static_cast<int>(std::clamp<std::int64_t>(ms, 0, 2147483647));
}

void Schedule(const LocalNotification& n, std::int64_t firstMs, std::int64_t intervalMs) {
    // clang-format off
    // (No comma may stand outside parentheses in the script: the macro would split it there.)
    EM_ASM({
        var id = $0;
        var title = UTF8ToString($1);
        var options = {};
        options.body = UTF8ToString($2);
        options.icon = "icon.svg";
        options.tag = "quillory-" + id;
        var first = $3;
        var every = $4;
        var notes = Module.quilloryNotes || (Module.quilloryNotes = {});
        if (notes[id]) { clearTimeout(notes[id]); clearInterval(notes[id]); }
        var show = function() {
            if (!window.Notification || Notification.permission != "granted") return;
            // A phone's browser shows notifications only through the service worker.
            if (navigator.serviceWorker && navigator.serviceWorker.controller) {
                navigator.serviceWorker.ready.then(function(r) { r.showNotification(title, options); })
                    .catch(function() {});
            } else {
                try { new Notification(title, options); } catch (e) {}
            }
        };
        notes[id] = setTimeout(function() {
            show();
            if (every > 0) { notes[id] = setInterval(show, every); } else { delete notes[id]; }
        }, first);
    }, n.id, n.title.c_str(), n.message.c_str(), TimerDelay(firstMs), TimerDelay(intervalMs));
    // clang-format on
}

}  // namespace

void WebNotifications::ScheduleOneTime(const LocalNotification& notification,
                                       std::int64_t delayMs) {
    Schedule(notification, delayMs, 0);
}

void WebNotifications::ScheduleRepeating(const LocalNotification& notification,
                                         std::int64_t firstDelayMs, std::int64_t intervalMs) {
    Schedule(notification, firstDelayMs, std::max<std::int64_t>(intervalMs, 1));
}

void WebNotifications::Cancel(std::int32_t id) {
    // clang-format off
    EM_ASM({
        var notes = Module.quilloryNotes || {};
        if (notes[$0]) { clearTimeout(notes[$0]); clearInterval(notes[$0]); }
        delete notes[$0];
    }, id);
    // clang-format on
}

void WebNotifications::ClearAll() {
    // clang-format off
    EM_ASM({
        if (!navigator.serviceWorker) return;
        navigator.serviceWorker.getRegistration().then(function(r) {
            if (!r) return;
            r.getNotifications().then(function(list) { list.forEach(function(n) { n.close(); }); });
        }).catch(function() {});
    });
    // clang-format on
}

void WebNotifications::AskPermission() {
    // clang-format off
    EM_ASM({
        if (window.Notification && Notification.permission == "default") {
            try { Notification.requestPermission().catch(function() {}); } catch (e) {}
        }
    });
    // clang-format on
}

}  // namespace engine
