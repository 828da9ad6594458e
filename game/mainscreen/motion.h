#pragma once

#include <string>

namespace engine {
class Animation;
class App;
}  // namespace engine

namespace quillory {

// Plays a clip, or its calm twin "<name>Calm" while reduced motion is on and it has one. No
// name plays the default clip.
void PlayMotion(engine::App& app, engine::Animation& clips, std::string name = {});

}  // namespace quillory
