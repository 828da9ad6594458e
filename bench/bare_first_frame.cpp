// The floor of the start-up measurement: plain SDL opening the game's window and renderer the
// way the engine does, drawing one frame and leaving.
//
//   bare_first_frame [PICTURE.png]
//
// With a picture (the game's quote screen, shot beforehand by the headless driver) the frame is
// that picture, loaded into a texture and copied, so the floor draws what the game's first frame
// shows; without one the frame is the background colour alone. Built twice: bare_first_frame
// links SDL and SDL_image only (the floor of start-up time); bare_all_libraries also links and
// initialises SDL_ttf and SDL_mixer, the libraries a game of this kind carries (the floor of
// resident memory).
#include <SDL.h>
#include <SDL_image.h>
#ifdef BARE_ALL_LIBRARIES
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#endif

#include <cstdio>

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
        return 1;
    }
#ifdef BARE_ALL_LIBRARIES
    if (TTF_Init() != 0 || !Mix_Linked_Version()) {
        std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
        return 1;
    }
#endif
    SDL_Window* window =
        SDL_CreateWindow("The Quillory", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* picture = nullptr;
    if (argc > 1) {
        picture = IMG_LoadTexture(renderer, argv[1]);
        if (!picture) {
            std::fprintf(stderr, "bare_first_frame: %s\n", IMG_GetError());
            return 1;
        }
    }
    SDL_SetRenderDrawColor(renderer, 0xFA, 0xF6, 0xF0, 0xFF);
    SDL_RenderClear(renderer);
    if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
#ifdef BARE_ALL_LIBRARIES
    TTF_Quit();
#endif
    SDL_Quit();
    return 0;
}
