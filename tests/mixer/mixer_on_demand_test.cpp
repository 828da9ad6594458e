// The desktop's sound output in a program that, like the game, does not link SDL_mixer: the
// mixer's library is absent until the output opens, then loaded from the system and playing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/desktop/desktop_mixer.h"
#include "engine/sdl/sdl_audio.h"

namespace {

bool MixerMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libSDL2_mixer") != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(MixerOnDemand, TheMixerIsLoadedWhenTheOutputOpensAndPlays) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto output = engine::MakeSdlAudioOutput(engine::DesktopMixer);
    EXPECT_FALSE(MixerMapped()) << "SDL_mixer is loaded before any sound";
    EXPECT_EQ(output->FromSamples(std::vector<std::int16_t>(4410, 0)), nullptr)
        << "a sound made before the output opens";

    std::string error;
    ASSERT_TRUE(output->Open(error)) << error;
    EXPECT_TRUE(MixerMapped());
    ASSERT_GT(output->AllocateChannels(-1), 0);
    auto sound = output->FromSamples(std::vector<std::int16_t>(44100 * 2, 100));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->sampleCount(), 44100u * 2u);
    ASSERT_TRUE(output->Play(0, sound, 0.5f, false, error)) << error;
    EXPECT_TRUE(output->Playing(0));
    output->Halt(0);
    EXPECT_FALSE(output->Playing(0));
}

// The output takes SDL_mixer from where its platform says, and hears why it has none.
TEST(MixerOnDemand, TheOutputOpensOnlyTheMixerItsPlatformGives) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    static int asked = 0;
    auto output = engine::MakeSdlAudioOutput([](std::string& error) -> const engine::SdlMixer* {
        ++asked;
        error = "no mixer on this platform";
        return nullptr;
    });
    EXPECT_EQ(asked, 0) << "the platform is asked only when the output opens";
    std::string error;
    EXPECT_FALSE(output->Open(error));
    EXPECT_EQ(error, "no mixer on this platform");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(output->AllocateChannels(-1), 0);
}
