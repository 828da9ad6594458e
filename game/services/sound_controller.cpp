#include "game/services/sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "game/core/settings.h"

namespace quillory {

void SoundController::Awake() {
    // Sources exist before the first frame, so a sound asked for at once can play.
    for (Sound& sound : sounds) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        sound.source = &source;
        source.SetClip(sound.clip);
        source.SetVolume(sound.volume);
        source.SetPitch(sound.pitch);
        source.SetLoop(sound.loop);
    }
}

void SoundController::Play(const std::string& name) {
    // Switched off in the settings: every effect stays silent, known or not.
    if (!SoundOn(app().store())) return;
    for (Sound& sound : sounds) {
        if (sound.name != name) continue;
        if (sound.clip && sound.source) {
            sound.source->PlayOneShot(sound.clip);
            app().events().Add("sound: " + name);
        }
        return;
    }
    app().log().Warning("Sound: " + name + " not found!");
}

}  // namespace quillory
