#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Samples ready for the device: interleaved 16-bit frames in the device's rate and channels.
class Sound {
public:
    virtual ~Sound() = default;
    virtual const std::int16_t* samples() const = 0;
    virtual std::size_t sampleCount() const = 0;
};

// The sound device of a platform (the desktop's is SDL_mixer): channels that each play one
// sound at a time. Sounds keep the output that made them alive, so it is shared.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // The length in seconds of a WAV file's bytes, read without opening the device; nothing,
    // with the reason in error, when the bytes are not a sound.
    virtual std::optional<float> Length(const std::vector<std::uint8_t>& wav,
                                        std::string& error) = 0;
    // Opens the device (once); false with the reason in error when there is none.
    virtual bool Open(std::string& error) = 0;
    virtual int channels() const = 0;  // per frame, once open

    // A WAV file's bytes converted for the open device; nullptr with the reason in error.
    virtual std::shared_ptr<Sound> Decode(const std::vector<std::uint8_t>& wav,
                                          std::string& error) = 0;
    // Samples made by the game (a pitched copy), taken over as they are.
    virtual std::shared_ptr<Sound> FromSamples(std::vector<std::int16_t> samples) = 0;

    // Makes the device have this many channels (a negative count: as many as now); returns how
    // many it has.
    virtual int AllocateChannels(int count) = 0;
    // volume 0 to 1; false with the reason in error when the sound did not start.
    virtual bool Play(int channel, const std::shared_ptr<Sound>& sound, float volume, bool loop,
                      std::string& error) = 0;
    virtual bool Playing(int channel) const = 0;
    virtual void Halt(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
};

}  // namespace engine
