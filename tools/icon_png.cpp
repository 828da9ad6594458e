// Rasterises the game's icon to the PNG sizes a desktop's icon theme wants, through the same
// SVG renderer the game draws with.
//   icon_png IN.svg OUT_DIR SIZE [SIZE ...]   writes OUT_DIR/SIZExSIZE.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon_png IN.svg OUT_DIR SIZE...\n");
        return 2;
    }
    int failures = 0;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* image = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
        if (rw) SDL_RWclose(rw);
        const std::string out =
            std::string(argv[2]) + "/" + std::to_string(size) + "x" + std::to_string(size) + ".png";
        if (!image || IMG_SavePNG(image, out.c_str()) != 0) {
            std::fprintf(stderr, "icon_png: %s at %d px: %s\n", argv[1], size, SDL_GetError());
            ++failures;
        }
        SDL_FreeSurface(image);
    }
    return failures == 0 ? 0 : 1;
}
