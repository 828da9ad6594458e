/*
 * Plays the game's sounds through a table of SDL_mixer functions that the source hands over in
 * Open. Decode and FromSamples turn data into sounds, and Play puts one on a channel; all three
 * refuse until Open has succeeded. Every sound shares ownership of the output, so the mixer closes
 * only after the last chunk is freed. Length reads the WAV with SDL alone and works without an
 * open mixer.
 */
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/sdl/sdl_mixer.h"

namespace engine {

namespace {

// Scales 0..1 to SDL_mixer's 0..128: 0.5 gives 64, and 1.7 is clamped and gives 128. The clamp
// matters below zero as well, where Mix_Volume would only report the volume and not set it.
int MixVolume(float volume) {
    return static_cast<int>(
        std::lround(std::clamp(volume, 0.0f, 1.0f) * static_cast<float>(MIX_MAX_VOLUME)));
}

class SdlAudioOutput;

// A chunk of the mixer's; it keeps the mixer open while it lives.
class SdlSound : public Sound {
public:
    // Takes over the chunk. For a chunk that merely points at samples, `owned` brings those
    // samples along; moving a vector keeps its buffer where it is, so the chunk's pointer stays
    // valid.
    SdlSound(const SdlMixer& mix, Mix_Chunk* chunk, std::shared_ptr<const SdlAudioOutput> output,
             std::vector<std::int16_t> owned = {})
        : mix_(mix), chunk_(chunk), owned_(std::move(owned)), output_(std::move(output)) {}
    // Freeing a chunk stops the channels playing it.
    ~SdlSound() override { mix_.FreeChunk(chunk_); }
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    const std::int16_t* samples() const override {
        return reinterpret_cast<const std::int16_t*>(chunk_->abuf);
    }
    // The chunk's length is in bytes and the count covers all channels: 4000 bytes are 2000
    // samples, or 1000 moments of stereo.
    std::size_t sampleCount() const override { return chunk_->alen / sizeof(std::int16_t); }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    const SdlMixer& mix_;
    Mix_Chunk* chunk_;
    std::vector<std::int16_t> owned_;  // the samples of a chunk made from the game's own
    // Released after the destructor's body has freed the chunk, so the mixer is still open at that
    // point.
    std::shared_ptr<const SdlAudioOutput> output_;
};

class SdlAudioOutput : public AudioOutput, public std::enable_shared_from_this<SdlAudioOutput> {
public:
    explicit SdlAudioOutput(SdlMixerSource source) : source_(source) {}
    // An output that never opened holds neither the mixer nor the audio subsystem and has nothing
    // to give back.
    ~SdlAudioOutput() override {
        if (!open_) return;
        mix_->CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::optional<float> Length(const std::vector<std::uint8_t>& wav, std::string& error) override {
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        if (!rw) {
            error = SDL_GetError();
            return std::nullopt;
        }
        SDL_AudioSpec format;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        // The 1 makes SDL close the stream, on failure as well.
        if (!SDL_LoadWAV_RW(rw, 1, &format, &buffer, &bytes)) {
            error = SDL_GetError();
            return std::nullopt;
        }
        SDL_FreeWAV(buffer);
        // Duration is size over data rate: 44100 Hz, 2 channels and 2 bytes a sample make 176400
        // bytes a second, so 88200 bytes last 0.5 s. A rate of zero gives a length of 0 and no
        // division.
        const double bytesPerSecond = static_cast<double>(format.freq) *
                                      static_cast<double>(format.channels) *
                                      static_cast<double>(SDL_AUDIO_BITSIZE(format.format) / 8);
        return bytesPerSecond > 0.0 ? static_cast<float>(bytes / bytesPerSecond) : 0.0f;
    }

    // Calling it again once open changes nothing. Each failure leaves open_ false, so the next
    // call starts over from the source.
    bool Open(std::string& error) override {
        if (open_) return true;
        mix_ = source_(error);
        if (!mix_) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        // The format stays 16-bit so that pitched copies can be made sample by sample; SDL
        // converts for devices that want another.
        if (mix_->OpenAudioDevice(
                44100, AUDIO_S16SYS, 2, 1024, nullptr,
                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
            error = Mix_GetError();
            // The destructor quits the subsystem only for an open output, so a failed open has to
            // undo its own start.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        int frequency = 0;
        Uint16 format = 0;
        // The device was allowed to change the rate and the channel count, so the count actually
        // in use is read back.
        mix_->QuerySpec(&frequency, &format, &channels_);
        open_ = true;
        return true;
    }

    int channels() const override { return channels_; }

    std::shared_ptr<Sound> Decode(const std::vector<std::uint8_t>& wav,
                                  std::string& error) override {
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        // Before Open, mix_ may still be null. The stream is closed here because no loader will
        // take it over.
        if (!open_) {
            if (rw) SDL_RWclose(rw);
            error = "the sound output is not open";
            return nullptr;
        }
        Mix_Chunk* chunk = rw ? mix_->LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            error = Mix_GetError();
            return nullptr;
        }
        // shared_from_this needs the output to be owned by a shared_ptr already, which
        // MakeSdlAudioOutput sees to.
        return std::make_shared<SdlSound>(*mix_, chunk, shared_from_this());
    }

    std::shared_ptr<Sound> FromSamples(std::vector<std::int16_t> samples) override {
        if (!open_) return nullptr;
        // SDL_mixer does not copy these samples: the chunk points into the vector, which therefore
        // moves into the sound below and lives as long as the chunk.
        Mix_Chunk* chunk =
            mix_->QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
        if (!chunk) return nullptr;
        return std::make_shared<SdlSound>(*mix_, chunk, shared_from_this(), std::move(samples));
    }

    int AllocateChannels(int count) override { return open_ ? mix_->AllocateChannels(count) : 0; }

    bool Play(int channel, const std::shared_ptr<Sound>& sound, float volume, bool loop,
              std::string& error) override {
        // The cast gives null for a null sound as well as for one of another kind, so both end in
        // the same error.
        auto* sdl = dynamic_cast<SdlSound*>(sound.get());
        if (!sdl) {
            error = "not a sound of this output";
            return false;
        }
        if (!open_) {
            error = "the sound output is not open";
            return false;
        }
        // Set before the start, so that the sound does not begin at the channel's previous volume.
        mix_->Volume(channel, MixVolume(volume));
        // -1 loops repeat without end and 0 plays once; the last -1 sets no time limit.
        if (mix_->PlayChannelTimed(channel, sdl->chunk(), loop ? -1 : 0, -1) < 0) {
            error = Mix_GetError();
            return false;
        }
        return true;
    }

    bool Playing(int channel) const override { return open_ && mix_->Playing(channel) != 0; }
    void Halt(int channel) override {
        if (open_) mix_->HaltChannel(channel);
    }
    void SetVolume(int channel, float volume) override {
        if (open_) mix_->Volume(channel, MixVolume(volume));
    }

private:
    SdlMixerSource source_;
    const SdlMixer* mix_ = nullptr;
    bool open_ = false;
    int channels_ = 2;
};

}  // namespace

std::shared_ptr<AudioOutput> MakeSdlAudioOutput(SdlMixerSource mixer) {
    return std::make_shared<SdlAudioOutput>(mixer);
}

}  // namespace engine
