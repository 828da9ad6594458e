#pragma once

namespace engine {

// Lends every app of this process the desktop's pieces: SDL_image for pictures, fontconfig for
// the device's fonts, SDL_ttf for text and SDL_mixer for sound. Call once before the first app
// is made; opening the window and starting a headless session call it themselves.
void UseDesktopServices();

}  // namespace engine
