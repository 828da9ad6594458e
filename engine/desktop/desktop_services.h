#pragma once

namespace engine {

class App;

// Lends an app the desktop's pieces: SDL_image for pictures, fontconfig for the device's fonts,
// SDL_ttf for text, SDL_mixer for sound and SDL's software renderer for pictures drawn away
// from the screen. An App::Config::platform (and AppSeed::platform) for the desktop; the
// headless session passes it to every app it makes.
void UseDesktopServices(App& app);

}  // namespace engine
