#pragma once

#include <optional>

namespace engine {

// GNOME's "enable-animations" (org.gnome.desktop.interface), read through GSettings: whether
// the desktop asks for reduced motion; nothing where the desktop has no such setting or GIO
// cannot be loaded. GIO and the libraries it pulls in are loaded at the first call (never
// unloaded), so a game that does not ask starts without them.
std::optional<bool> ReadDesktopReducedMotion();

}  // namespace engine
