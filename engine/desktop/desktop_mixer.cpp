#include "engine/desktop/desktop_mixer.h"

#include "engine/sdl/sdl_audio.h"

namespace engine {

const SdlMixer* DesktopMixer(std::string& error) {
    // The soname of the SDL_mixer the game was built with (Debian's libsdl2-mixer-2.0-0).
    return LoadSdlMixer("libSDL2_mixer-2.0.so.0", error);
}

}  // namespace engine
