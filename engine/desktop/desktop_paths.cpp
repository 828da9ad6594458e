/*
 * Asks SDL for the per-user preference folder and copies the path before SDL_free releases the
 * string.
 */
#include "engine/desktop/desktop_paths.h"

#include <SDL.h>

namespace engine {

std::filesystem::path DefaultSaveDir() {
    char* path = SDL_GetPrefPath("quillory", "The Quillory");
    if (path == nullptr) return {};
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace engine
