#include "game/scenes/scenes.h"

#include "game/core/scene_names.h"
#include "game/scenes/minigame_scenes.h"
#include "game/scenes/standard_scene.h"
#include "game/scenes/ui_gallery.h"
#include "game/scenes/world_sample.h"

namespace quillory {

void RegisterScenes(engine::App& app) {
    app.RegisterScene(scenes::kStandard, BuildStandard);
    app.RegisterScene(scenes::MinigameFor("heart"), BuildHeartMinigame);
    app.RegisterScene(scenes::MinigameFor("butterfly"), BuildButterflyMinigame);
    app.RegisterScene(scenes::MinigameFor("kimon"), BuildKimonMinigame);
    app.RegisterScene(scenes::MinigameFor("flower"), BuildFlowerMinigame);
    app.RegisterScene(scenes::MinigameFor("egg"), BuildEggMinigame);
    app.RegisterScene(scenes::MinigameFor("cake"), BuildCakeMinigame);
    app.RegisterScene("ui-gallery", BuildUiGallery);
    app.RegisterScene("world-sample", BuildWorldSample);
}

}  // namespace quillory
