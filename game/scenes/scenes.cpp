#include "game/scenes/scenes.h"

#include <array>
#include <utility>

#include "game/core/scene_names.h"
#include "game/scenes/minigame_scenes.h"
#include "game/scenes/standard_scene.h"
#include "game/scenes/ui_gallery.h"
#include "game/scenes/world_sample.h"

namespace quillory {

namespace {

using Builder = void (*)(engine::Scene&);

// The scenes by name, in the order the command line lists them.
std::array<std::pair<const char*, Builder>, 9> Scenes() {
    return {{
        {scenes::kStandard, BuildStandard},
        {scenes::MinigameFor("heart"), BuildHeartMinigame},
        {scenes::MinigameFor("butterfly"), BuildButterflyMinigame},
        {scenes::MinigameFor("kimon"), BuildKimonMinigame},
        {scenes::MinigameFor("flower"), BuildFlowerMinigame},
        {scenes::MinigameFor("egg"), BuildEggMinigame},
        {scenes::MinigameFor("cake"), BuildCakeMinigame},
        {"ui-gallery", BuildUiGallery},
        {"world-sample", BuildWorldSample},
    }};
}

}  // namespace

void RegisterScenes(engine::App& app) {
    for (const auto& [name, build] : Scenes()) app.RegisterScene(name, build);
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : Scenes()) names.emplace_back(scene.first);
    return names;
}

}  // namespace quillory
