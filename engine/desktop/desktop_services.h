#pragma once

namespace engine {

class App;

// Lends an app the desktop's pieces: SDL_image for pictures, fontconfig for the device's fonts,
// SDL_ttf for text and SDL_mixer for sound. An App::Config::platform (and AppSeed::platform) for
// the desktop; the headless session passes it to every app it makes.
void UseDesktopServices(App& app);

}  // namespace engine
