#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace platform::sdl {

// A few large textures that hold the small pictures and the rendered text lines, so that a
// screen's many small draws mostly use one texture in a row: SDL's GPU renderers send
// consecutive copies of one texture as a single draw call, and in a browser every WebGL
// call costs more than the pixels it draws. A software renderer copies pixel by pixel
// anyway and gets no atlas (Place refuses).
//
// Each picture is placed with its edge pixels repeated around it, so that a scaled draw
// samples exactly what a texture of its own would give at its edges. Space is never given
// back one by one: when every page is full, the atlas starts over empty and the regions
// handed out before are stale (Holds is false), to be placed again when next drawn.
class TextureAtlas {
public:
    struct Region {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};
        uint64_t generation = 0;
    };

    explicit TextureAtlas(SDL_Renderer* renderer);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Whether `region` is still where it was placed.
    bool Holds(const Region& region) const { return region.texture && region.generation == generation; }
    // Keeps `region` if it holds, else places a copy of `surface` (no side above
    // `largestSide`) and sets `region`; false when the atlas is off or the picture too big.
    bool Place(SDL_Surface* surface, Region& region, int largestSide);
    // One white texel's worth of region, for blocks of colour drawn in the same run.
    bool White(Region& region);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;  // width taken from the left
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int top = 0;  // height taken by the shelves
    };

    bool Allocate(int width, int height, Page*& page, SDL_Point& at);
    bool AllocateOn(Page& page, int width, int height, SDL_Point& at);
    bool AddPage();
    void StartOver();

    SDL_Renderer* renderer;
    int pageSize = 0;  // 0: no atlas
    std::vector<Page> pages;
    std::size_t pagesInUse = 0;
    uint64_t generation = 1;
    Region white;
};

}  // namespace platform::sdl
