#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

namespace engine {

class App;

// One playing sound, as the source that started it knows it. The channel may since have been
// given to another sound; the serial tells.
struct Voice {
    int channel = -1;
    std::uint64_t serial = 0;
};

// The app's sound (app.Service<Audio>()): loads clips through Assets and plays them on the
// output's channels, as many at once as are asked for. The device opens on first need; when
// there is none the game plays on silently after one warning. The platform's output is set by
// App::Config::platform (the desktop's is SDL_mixer, one per process, so one app at a time
// should make sounds).
class Audio {
public:
    // Pitches a source may have: from a tenth to three times the clip's own speed.
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 3.0f;

    explicit Audio(App& app);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The platform's sound output; takes effect only before the first clip is loaded.
    void SetOutput(std::shared_ptr<AudioOutput> output) { output_ = std::move(output); }
    // Never opens a device: headless runs and tests that only need to know what was played.
    // Takes effect only before the first clip is loaded.
    void SetSilent(bool silent) { silent_ = silent; }

    // A WAV by asset path ("sounds/Error.wav"), loaded once and shared. Null, with a warning the
    // first time, when no asset folder has it or it is not a sound.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);

    // Told of every sound played, heard or not (the game's event log).
    void SetPlayListener(std::function<void(const AudioClip&)> listener) {
        listener_ = std::move(listener);
    }

    // Plays the clip on a free channel, adding channels when all are busy. volume 0 to 1;
    // pitch as AudioSource takes it. Returns an empty voice when silent.
    Voice Play(AudioClip& clip, float volume, float pitch, bool loop);
    void Stop(const Voice& voice);
    void SetVolume(const Voice& voice, float volume);
    bool IsPlaying(const Voice& voice) const;

    // Whether sound reaches a device (opens it if that was not tried yet).
    bool hasDevice();
    // The device has been opened (it opens for the first sound played, not for loading).
    bool deviceOpen() const { return deviceOpen_; }
    int channelCount() const { return static_cast<int>(serials_.size()); }

private:
    bool Owns(const Voice& voice) const;
    int FreeChannel();
    std::shared_ptr<AudioClip> Load(const std::string& path);
    // Reads a clip's samples for the device before its first play, opening the device.
    void Ready(AudioClip& clip);
    // The sound to play at this pitch: the clip's own at 1, else a resampled copy made on
    // first use (pitches are few: one per sound of the scene).
    std::shared_ptr<Sound> SoundAt(AudioClip& clip, float pitch);

    App& app_;
    std::shared_ptr<AudioOutput> output_;
    bool silent_ = false;
    bool deviceTried_ = false;
    bool deviceOpen_ = false;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;  // null: known to be missing
    std::function<void(const AudioClip&)> listener_;
    std::vector<std::uint64_t> serials_;  // per channel, the serial of its latest sound
    std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
