#pragma once

#include <functional>
#include <memory>

namespace engine {

class DeviceFonts;
class FontBackend;
class ImageDecoder;

// What the platform this process runs on lends every app: set once at start-up by the
// platform's own code (the desktop backend's UseDesktopBackends(), a browser's or a phone's),
// read when an app's services are first made. A service without its piece carries on without
// it: pictures other than SVG sizes, text and device fonts are then missing, with a warning.
struct PlatformBackends {
    std::function<std::unique_ptr<ImageDecoder>()> images;
    std::function<std::unique_ptr<DeviceFonts>()> deviceFonts;
    std::function<std::unique_ptr<FontBackend>()> fonts;
};

void SetPlatformBackends(PlatformBackends backends);
const PlatformBackends& platformBackends();

}  // namespace engine
