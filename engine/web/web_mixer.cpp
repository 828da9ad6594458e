#include "engine/web/web_mixer.h"

#include "engine/sdl/sdl_mixer.h"

namespace engine {

const SdlMixer* WebMixer(std::string&) {
    static const SdlMixer linked{&Mix_OpenAudioDevice,  &Mix_QuerySpec,     &Mix_CloseAudio,
                                 &Mix_LoadWAV_RW,       &Mix_QuickLoad_RAW, &Mix_FreeChunk,
                                 &Mix_AllocateChannels, &Mix_Volume,        &Mix_PlayChannelTimed,
                                 &Mix_Playing,          &Mix_HaltChannel};
    return &linked;
}

}  // namespace engine
