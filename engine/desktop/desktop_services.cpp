#include "engine/desktop/desktop_services.h"

#include <cstdint>

#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/desktop/desktop_mixer.h"
#include "engine/desktop/fontconfig_fonts.h"
#include "engine/sdl/freed_memory.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_fonts.h"
#include "engine/sdl/sdl_images.h"
#include "engine/sdl/sdl_pictures.h"

namespace engine {

void UseDesktopServices(App& app) {
    auto& assets = app.Service<Assets>();
    assets.SetImageDecoder(std::make_unique<SdlImageDecoder>());
    assets.SetDeviceFonts(std::make_unique<FontconfigFonts>());
    app.Service<Fonts>().SetBackend(std::make_unique<SdlFontBackend>());
    app.Service<Audio>().SetOutput(MakeSdlAudioOutput(DesktopMixer));
    app.Service<Pictures>().SetRenderer(std::make_unique<SdlPictureRenderer>(app));
    KeepBigBlocksApart();
    // A scene load frees the whole tree of the scene before: hand what the allocator keeps of
    // it back at the end of that frame. The first scene replaces nothing.
    app.AddSystem(Phase::EndOfFrame, [&app, seen = std::uint64_t{1}]() mutable {
        if (app.sceneLoads() <= seen) return;
        seen = app.sceneLoads();
        ReturnFreedMemory();
    });
}

}  // namespace engine
