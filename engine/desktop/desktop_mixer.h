#pragma once

#include <string>

namespace engine {

struct SdlMixer;

// SDL_mixer on a Linux desktop: the system's library, opened when the first sound plays (an
// SdlMixerSource for MakeSdlAudioOutput).
const SdlMixer* DesktopMixer(std::string& error);

}  // namespace engine
