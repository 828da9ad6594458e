/*
 * Fills one table of SDL_mixer functions from a shared library and hands out its address. The
 * loading happens on the first call, and its outcome, good or bad, answers all later ones.
 */
#include "engine/sdl/sdl_mixer.h"

#include <string>

#include "engine/sdl/library_loader.h"
#include "engine/sdl/sdl_audio.h"

namespace engine {

const SdlMixer* LoadSdlMixer(const char* file, std::string& error) {
    static SdlMixer mixer;
    // A static's initialiser runs once, so `file` matters only on the first call and a failure is
    // not tried again.
    static const std::string failure = [file] {
        LibraryLoader library(file);
        library.Take(mixer.OpenAudioDevice, "Mix_OpenAudioDevice");
        library.Take(mixer.QuerySpec, "Mix_QuerySpec");
        library.Take(mixer.CloseAudio, "Mix_CloseAudio");
        library.Take(mixer.LoadWAV_RW, "Mix_LoadWAV_RW");
        library.Take(mixer.QuickLoad_RAW, "Mix_QuickLoad_RAW");
        library.Take(mixer.FreeChunk, "Mix_FreeChunk");
        library.Take(mixer.AllocateChannels, "Mix_AllocateChannels");
        library.Take(mixer.Volume, "Mix_Volume");
        library.Take(mixer.PlayChannelTimed, "Mix_PlayChannelTimed");
        library.Take(mixer.Playing, "Mix_Playing");
        library.Take(mixer.HaltChannel, "Mix_HaltChannel");
        // If a function is missing, Finish closes the library and the pointers already taken go
        // stale; the error kept here stops the table from being handed out.
        return library.Finish() ? std::string() : library.error();
    }();
    if (!failure.empty()) {
        error = failure;
        return nullptr;
    }
    return &mixer;
}

}  // namespace engine
