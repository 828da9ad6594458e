#pragma once

#include "engine/core/scene.h"

// The six minigame scenes, one builder each (heart_minigame_scene.cpp and so on). Each is
// built on the shell of minigame_shell.h and loaded by the name scenes::MinigameFor gives.
namespace quillory {

void BuildHeartMinigame(engine::Scene& scene);
void BuildButterflyMinigame(engine::Scene& scene);
void BuildKimonMinigame(engine::Scene& scene);
void BuildFlowerMinigame(engine::Scene& scene);
void BuildEggMinigame(engine::Scene& scene);
void BuildCakeMinigame(engine::Scene& scene);

}  // namespace quillory
