#pragma once

#include <libnotify/notify.h>

#include <string>

namespace engine {

// libnotify and what it pulls in (GLib, GIO, GObject, gdk-pixbuf, a dozen libraries in all) are
// loaded when the first reminder is scheduled, not when the game starts: a reminder is only
// ever set when the player leaves. Only the functions below are used; the header gives their
// types.
struct Libnotify {
    decltype(&notify_init) init = nullptr;
    decltype(&notify_uninit) uninit = nullptr;
    decltype(&notify_notification_new) notificationNew = nullptr;
    decltype(&notify_notification_add_action) addAction = nullptr;
    decltype(&notify_notification_show) show = nullptr;
    decltype(&notify_notification_close) close = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_object_set) objectSet = nullptr;
    decltype(&g_object_get) objectGet = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
    decltype(&g_main_context_iteration) mainContextIteration = nullptr;
};

// The loaded library, or null with `error` said; loaded once per process and never unloaded.
const Libnotify* LoadLibnotify(std::string& error);

}  // namespace engine
