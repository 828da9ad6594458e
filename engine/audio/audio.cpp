#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/resample.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length, std::string asset)
    : name_(std::move(name)), length_(length), asset_(std::move(asset)) {}

// Dropping a sound stops the channels playing it, so its samples are not read afterwards.
AudioClip::~AudioClip() = default;

Audio::Audio(App& app) : app_(app) {}

bool Audio::hasDevice() {
    if (!deviceTried_ && !silent_) {
        deviceTried_ = true;
        std::string error = "no sound output on this platform";
        if (output_ && output_->Open(error)) {
            deviceOpen_ = true;
            serials_.assign(static_cast<std::size_t>(output_->AllocateChannels(-1)), 0);
        } else {
            app_.log().Warning("no sound device (" + error + "): the game plays silently");
        }
    }
    return deviceOpen_;
}

std::shared_ptr<AudioClip> Audio::LoadClip(const std::string& path) {
    auto it = clips_.find(path);
    if (it == clips_.end()) it = clips_.emplace(path, Load(path)).first;
    return it->second;
}

std::shared_ptr<AudioClip> Audio::Load(const std::string& path) {
    const auto bytes = app_.Service<Assets>().LoadBytes(path);
    if (!bytes) {
        app_.log().Warning("sound not found: " + path);
        return nullptr;
    }
    // Read once now, so a broken sound shows up at once (and in headless runs too); the device
    // gets the samples when the sound is first played.
    float length = 0.0f;
    if (output_) {
        std::string error;
        const auto seconds = output_->Length(*bytes, error);
        if (!seconds) {
            app_.log().Warning("not a sound: " + path + " (" + error + ")");
            return nullptr;
        }
        length = *seconds;
    }
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::filesystem::path(path).stem().string(), length, path));
}

void Audio::Ready(AudioClip& clip) {
    if (clip.sound_ || clip.asset_.empty() || !hasDevice()) return;
    std::string error = "missing";
    const auto bytes = app_.Service<Assets>().LoadBytes(clip.asset_);
    if (bytes) clip.sound_ = output_->Decode(*bytes, error);
    if (!clip.sound_) app_.log().Warning("not a sound: " + clip.asset_ + " (" + error + ")");
    clip.asset_.clear();
}

std::shared_ptr<Sound> Audio::SoundAt(AudioClip& clip, float pitch) {
    const long key = std::lround(pitch * 1000.0f);
    if (key == 1000 || !clip.sound_) return clip.sound_;
    auto it = clip.pitched_.find(static_cast<int>(key));
    if (it != clip.pitched_.end()) return it->second;
    const int channels = std::max(1, output_->channels());
    const std::size_t frames = clip.sound_->sampleCount() / static_cast<std::size_t>(channels);
    auto made = output_->FromSamples(ResampleForPitch(clip.sound_->samples(), frames, channels,
                                                      static_cast<float>(key) / 1000.0f));
    if (!made) return clip.sound_;
    return clip.pitched_.emplace(static_cast<int>(key), std::move(made)).first->second;
}

Voice Audio::Play(AudioClip& clip, float volume, float pitch, bool loop) {
    if (listener_) listener_(clip);
    Ready(clip);
    const auto sound = SoundAt(clip, std::clamp(pitch, kMinPitch, kMaxPitch));
    if (!sound) return {};
    const int channel = FreeChannel();
    std::string error;
    if (!output_->Play(channel, sound, std::clamp(volume, 0.0f, 1.0f), loop, error)) {
        app_.log().Warning("could not play " + clip.name() + ": " + error);
        return {};
    }
    serials_[static_cast<std::size_t>(channel)] = ++nextSerial_;
    return {channel, nextSerial_};
}

int Audio::FreeChannel() {
    const int count = channelCount();
    for (int channel = 0; channel < count; ++channel)
        if (!output_->Playing(channel)) return channel;
    const int grown = std::max(8, count * 2);
    serials_.resize(static_cast<std::size_t>(output_->AllocateChannels(grown)), 0);
    return count;
}

bool Audio::Owns(const Voice& voice) const {
    return voice.channel >= 0 && voice.channel < channelCount() && voice.serial != 0 &&
           serials_[static_cast<std::size_t>(voice.channel)] == voice.serial;
}

void Audio::Stop(const Voice& voice) {
    if (Owns(voice)) output_->Halt(voice.channel);
}

void Audio::SetVolume(const Voice& voice, float volume) {
    if (Owns(voice)) output_->SetVolume(voice.channel, std::clamp(volume, 0.0f, 1.0f));
}

bool Audio::IsPlaying(const Voice& voice) const {
    return Owns(voice) && output_->Playing(voice.channel);
}

}  // namespace engine
