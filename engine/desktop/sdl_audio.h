#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace engine {

// SDL_mixer as the game's sound output. The mixer is one per process: it opens on the first
// Open and closes when the output and the last of its sounds are gone.
std::shared_ptr<AudioOutput> MakeSdlAudioOutput();

}  // namespace engine
