/*
 * Fetches the app's Assets, Fonts and Audio services and gives them desktop back ends; Assets
 * takes two, an image decoder and a source of device fonts.
 */
#include "engine/desktop/desktop_services.h"

#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/desktop/sdl_audio.h"
#include "engine/desktop/sdl_fonts.h"
#include "engine/desktop/sdl_images.h"

namespace engine {

void UseDesktopServices(App& app) {
    auto& assets = app.Service<Assets>();
    assets.SetImageDecoder(std::make_unique<SdlImageDecoder>());
    assets.SetDeviceFonts(std::make_unique<FontconfigFonts>());
    app.Service<Fonts>().SetBackend(std::make_unique<SdlFontBackend>());
    app.Service<Audio>().SetOutput(MakeSdlAudioOutput());
}

}  // namespace engine
