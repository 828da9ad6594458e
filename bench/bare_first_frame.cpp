// The floor of the start-up measurements: plain SDL, SDL_image and SDL_ttf opening the game's
// window and renderer the way the engine does, drawing the quote screen's first frame and
// leaving.
//
//   bare_first_frame [PICTURE.png [FONT.ttf TEXT.txt]]
//
// With a picture (the game's quote screen, shot beforehand by the headless driver) the frame
// starts with that picture, loaded into a texture and copied. With a font and a text (the
// quotation the game shows, as its text node holds it: one line a line, "<size=N>...</size>"
// for a line in another size) the lines are laid out with SDL_ttf in that font at the game's
// sizes and drawn on top, centred, so the floor opens, shapes and draws text as the game's
// first frame does. Without arguments the frame is the background colour alone.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kCanvasWidth = 1080;  // the game's canvas, scaled to the window
constexpr int kTextSize = 60;       // the quotation's size on that canvas

struct Line {
    std::string text;
    int size = kTextSize;
};

std::vector<Line> ReadLines(const char* file) {
    std::vector<Line> lines;
    std::ifstream in(file);
    std::string text;
    while (std::getline(in, text)) {
        Line line;
        const auto first = text.find_first_not_of(' ');
        text = first == std::string::npos ? "" : text.substr(first);
        const std::string open = "<size=";
        const std::string close = "</size>";
        if (text.rfind(open, 0) == 0 && text.size() > close.size() &&
            text.compare(text.size() - close.size(), close.size(), close) == 0) {
            const auto end = text.find('>');
            line.size = std::atoi(text.substr(open.size(), end - open.size()).c_str());
            text = text.substr(end + 1, text.size() - close.size() - end - 1);
        }
        line.text = text;
        lines.push_back(line);
    }
    return lines;
}

int Fail(const char* what) {
    std::fprintf(stderr, "bare_first_frame: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(SDL_GetError());
    if (TTF_Init() != 0) return Fail(TTF_GetError());
    SDL_Window* window =
        SDL_CreateWindow("The Quillory", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                         kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail(SDL_GetError());
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return Fail(SDL_GetError());
    SDL_Texture* picture = nullptr;
    if (argc > 1) {
        picture = IMG_LoadTexture(renderer, argv[1]);
        if (!picture) return Fail(IMG_GetError());
    }
    // The lines, each a texture, in the font at the sizes they ask for.
    std::vector<SDL_Texture*> lines;
    std::vector<SDL_Rect> places;
    if (argc > 3) {
        std::map<int, TTF_Font*> fonts;
        int height = 0;
        for (const Line& line : ReadLines(argv[3])) {
            const int pixels = line.size * kWidth / kCanvasWidth;
            TTF_Font*& font = fonts[pixels];
            if (!font) font = TTF_OpenFont(argv[2], pixels);
            if (!font) return Fail(TTF_GetError());
            SDL_Rect place{0, height, 0, TTF_FontLineSkip(font)};
            height += place.h;
            if (line.text.empty()) continue;
            SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{0x3A, 0x34, 0x40, 0xFF});
            if (!surface) return Fail(TTF_GetError());
            lines.push_back(SDL_CreateTextureFromSurface(renderer, surface));
            place.w = surface->w;
            place.h = surface->h;
            place.x = (kWidth - surface->w) / 2;
            places.push_back(place);
            SDL_FreeSurface(surface);
        }
        for (SDL_Rect& place : places) place.y += (kHeight - height) / 2;
        for (auto& [pixels, font] : fonts) TTF_CloseFont(font);
    }
    SDL_SetRenderDrawColor(renderer, 0xFA, 0xF6, 0xF0, 0xFF);
    SDL_RenderClear(renderer);
    if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    for (std::size_t i = 0; i < lines.size(); ++i)
        SDL_RenderCopy(renderer, lines[i], nullptr, &places[i]);
    SDL_RenderPresent(renderer);
    for (SDL_Texture* line : lines) SDL_DestroyTexture(line);
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
