// A broken install: some of a Thing's images cannot be loaded.
#include <SDL.h>

#include "engine/platform/assets.h"
#include "engine/sdl/sdl_images.h"
#include "engine/ui/image.h"
#include "game/core/button_script.h"
#include "game/core/thing.h"
#include "tests/game/game_fixture.h"

namespace {

using MissingArt = GameFixture;

TEST_F(MissingArt, APlaceholderIsVisibleAndNeverTheSameImageAsAnother) {
    auto& assets = app().Service<engine::Assets>();
    const engine::Sprite first = assets.Placeholder();
    const engine::Sprite second = assets.Placeholder();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    SDL_Surface* surface = engine::RasteriseSurface(assets, first->path, 64, 64);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 64);
    EXPECT_GT(assets.AlphaAt(first, {0.5f, 0.5f}), 0.9f) << "drawn, not transparent";
    SDL_FreeSurface(surface);
}

TEST_F(MissingArt, OnlyTheLastStageCompletesWhenImagesAreMissing) {
    // The heart with its second and its last image missing, each standing in as a placeholder.
    auto& assets = app().Service<engine::Assets>();
    StartWithRun(2, 3, 0, 1.0f);
    auto* thing = app().FindObjectOfType<quillory::Thing>();
    const std::vector<engine::Sprite> real = thing->sprites;
    thing->sprites = {real[0], assets.Placeholder(), real[2], assets.Placeholder()};
    auto* button = app().FindObjectOfType<quillory::ButtonScript>();
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        button->UpgradeThing();
        session->Frames(1);
        EXPECT_EQ(app().store().GetFloat("n"), static_cast<float>(press + 1));
        EXPECT_EQ(app().store().GetInt("thingComplete"), press == 3 ? 1 : 0);
    }
}

}  // namespace
