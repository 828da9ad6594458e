#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sound;

// A sound loaded from a file. Its samples are read for the device when it is first played, so
// a start of the game that plays nothing never opens the sound device. Without a sound device
// it keeps its name and length and plays as silence, so the game behaves the same with or
// without speakers.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file name without folder and extension: "Wiggle" for "sounds/Wiggle.wav".
    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    friend class Audio;
    AudioClip(std::string name, float length, std::string asset);

    std::string name_;
    float length_;
    std::string asset_;  // where its samples are, until they are loaded
    // Null until first played, and when silent; a sound keeps its device open.
    std::shared_ptr<Sound> sound_;
    std::map<int, std::shared_ptr<Sound>> pitched_;  // by pitch in thousandths
};

}  // namespace engine
