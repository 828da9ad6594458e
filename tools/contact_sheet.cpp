// Lays screenshots out side by side in one PNG, so a whole set of screens can be looked at in
// one image: each picture scaled to the same height, in rows of a given number of columns, in
// the order given.
//   contact_sheet OUT.png HEIGHT COLUMNS IN.png [IN.png ...]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png HEIGHT COLUMNS IN.png...\n");
        return 2;
    }
    const int height = std::max(16, std::atoi(argv[2]));
    const int columns = std::max(1, std::atoi(argv[3]));
    constexpr int kGap = 8;
    std::vector<SDL_Surface*> shots;
    int widest = 0;
    for (int i = 4; i < argc; ++i) {
        SDL_Surface* loaded = IMG_Load(argv[i]);
        if (!loaded) {
            std::fprintf(stderr, "contact_sheet: %s: %s\n", argv[i], IMG_GetError());
            continue;
        }
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!shot) continue;
        widest = std::max(widest, shot->w * height / std::max(1, shot->h));
        shots.push_back(shot);
    }
    if (shots.empty()) return 1;
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    const int used = std::min(columns, static_cast<int>(shots.size()));
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, used * widest + (used + 1) * kGap, rows * height + (rows + 1) * kGap, 32,
        SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return 1;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0x80, 0x80, 0x80, 0xFF));
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        SDL_Rect place{kGap + column * (widest + kGap), kGap + row * (height + kGap),
                       shots[i]->w * height / std::max(1, shots[i]->h), height};
        SDL_SetSurfaceBlendMode(shots[i], SDL_BLENDMODE_NONE);
        SDL_BlitScaled(shots[i], nullptr, sheet, &place);
        SDL_FreeSurface(shots[i]);
    }
    const int result = IMG_SavePNG(sheet, argv[1]);
    if (result != 0) std::fprintf(stderr, "contact_sheet: %s: %s\n", argv[1], IMG_GetError());
    SDL_FreeSurface(sheet);
    return result == 0 ? 0 : 1;
}
