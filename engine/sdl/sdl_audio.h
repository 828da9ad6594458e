#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_output.h"

namespace engine {

struct SdlMixer;

// Where a platform has SDL_mixer from, given by the platform's own folder (the desktop's
// DesktopMixer opens the system's library, the browser's WebMixer is linked in). Asked at the
// output's first Open: SDL_mixer's functions, or null with `error` said.
using SdlMixerSource = const SdlMixer* (*)(std::string& error);

// SDL_mixer as the game's sound output. The mixer is one per process: it opens on the first
// Open and closes when the output and the last of its sounds are gone.
std::shared_ptr<AudioOutput> MakeSdlAudioOutput(SdlMixerSource mixer);

// SDL_mixer and the codecs it pulls in (a dozen libraries) loaded when the first sound plays,
// not when the game starts: nothing sounds before the first tap, and the dynamic loader is
// most of the start-up. The shared library `file` is opened and its functions taken once per
// process (one library a process) and never unloaded; null with `error` said when the library
// is missing or lacks one of them.
const SdlMixer* LoadSdlMixer(const char* file, std::string& error);

}  // namespace engine
