#pragma once

#include <string>

namespace engine {

struct SdlMixer;

// SDL_mixer in the browser: linked in, as a browser has no shared library to open later (an
// SdlMixerSource for MakeSdlAudioOutput).
const SdlMixer* WebMixer(std::string& error);

}  // namespace engine
