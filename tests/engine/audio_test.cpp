/*
 * Plays generated WAV files through the engine's audio service and checks the outcome on three
 * sides: the mixer's own channel count, the names given to the play listener, and the warnings in
 * the app's event log. The fixture writes its sounds to a temporary folder, adds that folder as an
 * asset root and loads a scene with one AudioSource. The device opens only on demand, so a test
 * can still change the driver after SetUp. The last test needs no app and checks the resampling
 * arithmetic alone.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/resample.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "tests/engine/desktop_app.h"

using engine::App;
using engine::Audio;
using engine::AudioSource;

namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of a quiet tone.
void WriteWav(const fs::path& path, float seconds, int rate = 22050) {
    // Two seconds at the default rate make 44100 frames, which at two bytes each are 88200 bytes
    // of data.
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(3000.0 * std::sin(i * 0.05));
    const std::uint32_t dataBytes = frames * 2;
    // WAV numbers are little-endian and these helpers write the host's byte order, so they rely on
    // a little-endian host.
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<char*>(&v), 2); };
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second: one mono 16-bit frame takes 2 bytes, the same 2 that is written next as
    // the frame size.
    u32(out, static_cast<std::uint32_t>(rate * 2));
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// SDL's dummy audio driver: a real mixer whose device plays in real time to nowhere, so a
// two-second sound is still playing right after it started. Pinned here, as a machine without
// a sound card would otherwise fail the device.
struct AudioFixture : ::testing::Test {
    // The test's name is part of the path, so tests running side by side do not delete each
    // other's sounds in TearDown.
    fs::path dir =
        fs::temp_directory_path() /
        ("quillory-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Declared before app, so it is destroyed after it: the play listener held by the audio
    // service writes into this vector.
    std::vector<std::string> played;
    App app{engine::DesktopTestConfig()};
    Audio* audio = nullptr;
    AudioSource* source = nullptr;

    void SetUp() override {
        // Override priority wins even over an SDL_AUDIODRIVER environment variable. The hint
        // counts when the device opens, so it must be set before the first play.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        app.log().SetEcho(false);
        WriteWav(dir / "sounds" / "Wiggle.wav", 2.0f);
        std::ofstream(dir / "sounds" / "Broken.wav") << "not a sound at all";
        audio = &app.Service<Audio>();
        app.Service<engine::Assets>().AddRoot(dir);
        audio->SetPlayListener(
            [&](const engine::AudioClip& clip) { played.push_back(clip.name()); });
        app.RegisterScene("Main", [&](engine::Scene& scene) {
            // The scene owns the source; this pointer is filled while LoadSceneNow runs and is
            // null before that.
            source = &scene.CreateRoot("Speaker").AddComponent<AudioSource>();
        });
        app.LoadSceneNow("Main");
    }
    void TearDown() override {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        fs::remove_all(dir);
    }
    // Counts the log lines that start with "warning: " and contain the text. An empty text matches
    // every warning and so gives their total.
    int Warnings(const std::string& text) {
        const auto& lines = app.events().lines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.rfind("warning: ", 0) == 0 && l.find(text) != std::string::npos;
            }));
    }
};

}  // namespace

TEST_F(AudioFixture, LoadingASoundLeavesTheDeviceClosedUntilTheFirstPlay) {
    auto clip = audio->LoadClip("sounds/Wiggle.wav");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 2.0f, 0.01f) << "the length is known before the device opens";
    EXPECT_FALSE(audio->deviceOpen());
    source->PlayOneShot(clip);
    EXPECT_TRUE(audio->deviceOpen());
    // Channel -1 asks SDL_mixer for the number of playing channels over all of them.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(AudioFixture, OneShotsOnOneSourceOverlap) {
    auto clip = audio->LoadClip("sounds/Wiggle.wav");
    ASSERT_TRUE(clip);
    ASSERT_TRUE(audio->hasDevice());
    EXPECT_NEAR(clip->length(), 2.0f, 0.01f);
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(played, (std::vector<std::string>{"Wiggle", "Wiggle"}));
    // The source's own clip plays beside its one-shots and is all that isPlaying reports.
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 3);
    source->Play();  // restarts the clip, does not add to it
    EXPECT_EQ(Mix_Playing(-1), 3);
    // Stop ends the two one-shots as well as the source's own clip, which takes the count from 3
    // to 0.
    source->Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, MoreChannelsAreMadeWhenAllAreBusy) {
    auto clip = audio->LoadClip("sounds/Wiggle.wav");
    ASSERT_TRUE(audio->hasDevice());
    const int before = audio->channelCount();
    // Three more sounds than there are channels: with 8 channels, 11 must play at once. The
    // two-second clip keeps the early ones from ending before the count.
    for (int i = 0; i < before + 3; ++i) source->PlayOneShot(clip);
    EXPECT_EQ(Mix_Playing(-1), before + 3);
    EXPECT_GE(audio->channelCount(), before + 3);
}

TEST_F(AudioFixture, DisablingASourceSilencesIt) {
    auto clip = audio->LoadClip("sounds/Wiggle.wav");
    source->SetClip(clip);
    // A looping clip does not end by itself, so its silence below can only come from disabling the
    // object.
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(clip);
    ASSERT_EQ(Mix_Playing(-1), 2);
    source->gameObject().SetActive(false);
    EXPECT_EQ(Mix_Playing(-1), 0);
    source->Play();  // a disabled source stays quiet
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioFixture, PitchPlaysAFasterCopyAndLeavesTheClipAlone) {
    auto clip = audio->LoadClip("sounds/Wiggle.wav");
    ASSERT_TRUE(audio->hasDevice());
    source->SetPitch(2.0f);
    source->SetClip(clip);
    source->Play();
    // The first sound lands on channel 0 and the next on channel 1, because nothing else has
    // played in this app.
    const Mix_Chunk* fast = Mix_GetChunk(0);
    source->SetPitch(1.0f);
    source->PlayOneShot(clip);
    const Mix_Chunk* plain = Mix_GetChunk(1);
    ASSERT_TRUE(fast && plain);
    EXPECT_NE(fast, plain);
    // Double pitch halves the number of bytes. The margin of 8 allows for rounding to whole sample
    // frames.
    EXPECT_NEAR(static_cast<double>(fast->alen), plain->alen / 2.0, 8.0);
    // A pitch above the limit is clamped, not refused, and reads back as the limit.
    source->SetPitch(10.0f);
    EXPECT_FLOAT_EQ(source->pitch(), Audio::kMaxPitch);
}

TEST_F(AudioFixture, AMissingOrBrokenSoundFileWarnsOnceAndPlaysNothing) {
    struct Case {
        const char* path;
        const char* warning;
    };
    for (const Case& c : {Case{"sounds/Missing.wav", "sound not found: sounds/Missing.wav"},
                          Case{"sounds/Broken.wav", "not a sound: sounds/Broken.wav"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(audio->LoadClip(c.path));
        // The second load must fail as well but add no second warning, so the count below stays at
        // 1.
        EXPECT_FALSE(audio->LoadClip(c.path));
        EXPECT_EQ(Warnings(c.warning), 1);
        // Gives the source an empty clip, with which Play must do nothing and the listener must
        // hear nothing.
        source->SetClip(audio->LoadClip(c.path));
        source->Play();
        EXPECT_FALSE(source->isPlaying());
    }
    EXPECT_TRUE(played.empty());
}

// The lengths tell which file was loaded: Error.wav is in both roots and the 0.25 s one in the
// first root wins, while Applause0.wav is found only by going on to the second.
TEST_F(AudioFixture, RootsAreSearchedInOrder) {
    WriteWav(dir / "first" / "sounds" / "Error.wav", 0.25f);
    WriteWav(dir / "second" / "sounds" / "Error.wav", 0.5f);
    WriteWav(dir / "second" / "sounds" / "Applause0.wav", 1.0f);
    App other{engine::DesktopTestConfig()};
    auto& sounds = other.Service<Audio>();
    sounds.SetSilent(true);
    other.Service<engine::Assets>().AddRoot(dir / "first");
    other.Service<engine::Assets>().AddRoot(dir / "second");
    ASSERT_TRUE(sounds.LoadClip("sounds/Error.wav"));
    EXPECT_NEAR(sounds.LoadClip("sounds/Error.wav")->length(), 0.25f, 0.01f);
    ASSERT_TRUE(sounds.LoadClip("sounds/Applause0.wav"));
    EXPECT_NEAR(sounds.LoadClip("sounds/Applause0.wav")->length(), 1.0f, 0.01f);
}

TEST_F(AudioFixture, WithoutASoundDeviceTheGamePlaysOnSilentlyAfterOneWarning) {
    // Asking SDL for an audio driver that does not exist fails the device as a machine without
    // sound would.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    auto clip = audio->LoadClip("sounds/Wiggle.wav");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(audio->hasDevice());
    EXPECT_NEAR(clip->length(), 2.0f, 0.01f);
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(clip);
    EXPECT_FALSE(source->isPlaying());
    // The listener hears of both plays although no channel sounds, so game code that follows it
    // behaves the same without a device.
    EXPECT_EQ(played, (std::vector<std::string>{"Wiggle", "Wiggle"}));
    EXPECT_EQ(Warnings("no sound device"), 1);
    EXPECT_EQ(Warnings(""), 1);
}

TEST_F(AudioFixture, SilentAudioNeverOpensADeviceNorWarns) {
    App other{engine::DesktopTestConfig()};
    auto& sounds = other.Service<Audio>();
    sounds.SetSilent(true);
    other.Service<engine::Assets>().AddRoot(dir);
    ASSERT_TRUE(sounds.LoadClip("sounds/Wiggle.wav"));
    // The dummy driver would open here, so the missing device comes from SetSilent alone.
    EXPECT_FALSE(sounds.hasDevice());
    for (const auto& line : other.events().lines())
        EXPECT_EQ(line.rfind("warning", 0), std::string::npos) << line;
}

TEST(AudioResample, PitchScalesTheLengthAndInterpolatesBetweenFrames) {
    // Two channels: a rising ramp on the left, a falling one on the right.
    const std::vector<std::int16_t> stereo{0, 400, 100, 300, 200, 200, 300, 100, 400, 0};
    struct Case {
        float pitch;
        std::vector<std::int16_t> expected;
    };
    // Output frame i reads the source at i * pitch, and 5 / pitch is cut to whole frames. Pitch
    // 2.5 gives 2 frames, at 0 and 2.5; the second lies halfway between 200 and 300 on the left,
    // so 250. At 0.5 the tenth frame reads 4.5, past the last source frame, and repeats that
    // frame. The opposite ramps would show swapped or mixed channels.
    const Case cases[] = {
        {1.0f, stereo},
        {2.0f, {0, 400, 200, 200}},
        {0.5f, {0,   400, 50,  350, 100, 300, 150, 250, 200, 200,
                250, 150, 300, 100, 350, 50,  400, 0,   400, 0}},
        {2.5f, {0, 400, 250, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        EXPECT_EQ(engine::ResampleForPitch(stereo.data(), 5, 2, c.pitch), c.expected);
    }
    EXPECT_TRUE(engine::ResampleForPitch(stereo.data(), 0, 2, 1.0f).empty());
}
