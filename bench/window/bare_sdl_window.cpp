// The yardstick for start-up: the least an SDL2 program does to show a line of Japanese
// text in a window. Usage: bare_sdl_window FONT_FILE FACE_INDEX
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <SDL_ttf.h>

// Opens the given font and a window, draws one frame, reports it on standard output and exits with
// 0 after an orderly teardown. window_bench times both the printed line and the exit, and rejects
// any other status.
int main(int argc, char** argv) {
    if (argc != 3) return 2;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 405, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window leaves the renderer null too, so the check below covers both.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    TTF_Font* font = TTF_OpenFontIndex(argv[1], 40, std::atoi(argv[2]));
    if (!renderer || !font) return 1;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "日本語", SDL_Color{0, 0, 0, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
    SDL_SetRenderDrawColor(renderer, 240, 240, 240, 255);
    SDL_RenderClear(renderer);
    SDL_Rect dst{10, 10, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
    std::puts("first frame shown");
    // Output to a pipe is fully buffered; without the flush the line would arrive only at exit,
    // adding the teardown to the first-frame time.
    std::fflush(stdout);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
