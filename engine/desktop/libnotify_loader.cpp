#include "engine/desktop/libnotify_loader.h"

#include "engine/sdl/library_loader.h"

namespace engine {

const Libnotify* LoadLibnotify(std::string& error) {
    static std::string failure;
    static const Libnotify* const loaded = []() -> const Libnotify* {
        static Libnotify notify;
        // The soname of the libnotify the game was built with (Debian's libnotify4); GLib's
        // functions are looked up through it, among the libraries it depends on.
        LibraryLoader library("libnotify.so.4");
        library.Take(notify.init, "notify_init");
        library.Take(notify.uninit, "notify_uninit");
        library.Take(notify.notificationNew, "notify_notification_new");
        library.Take(notify.addAction, "notify_notification_add_action");
        library.Take(notify.show, "notify_notification_show");
        library.Take(notify.close, "notify_notification_close");
        library.Take(notify.objectUnref, "g_object_unref");
        library.Take(notify.objectSet, "g_object_set");
        library.Take(notify.objectGet, "g_object_get");
        library.Take(notify.errorFree, "g_error_free");
        library.Take(notify.mainContextIteration, "g_main_context_iteration");
        if (library.Finish()) return &notify;
        failure = library.error();
        return nullptr;
    }();
    if (!loaded) error = failure;
    return loaded;
}

}  // namespace engine
