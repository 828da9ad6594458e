#include "engine/desktop/desktop_services.h"

#include "engine/audio/audio.h"
#include "engine/desktop/sdl_audio.h"
#include "engine/desktop/sdl_fonts.h"
#include "engine/desktop/sdl_images.h"
#include "engine/platform/backends.h"

namespace engine {

void UseDesktopServices() {
    PlatformBackends backends;
    backends.images = [] { return std::make_unique<SdlImageDecoder>(); };
    backends.deviceFonts = [] { return std::make_unique<FontconfigFonts>(); };
    backends.fonts = [] { return std::make_unique<SdlFontBackend>(); };
    SetPlatformBackends(std::move(backends));
    Audio::SetDefaultOutput(MakeSdlAudioOutput);
}

}  // namespace engine
