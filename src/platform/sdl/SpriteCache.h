#pragma once

#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

#include "platform/sdl/TextureAtlas.h"

namespace platform {
class Resources;
}

namespace platform::sdl {

// Sprites by resource path, loaded on first use. A path without a file (or with a file
// SDL_image cannot read) is remembered as missing, so it is looked up only once.
//
// A software renderer stretches and tints pixel by pixel on every draw, which dominates its
// frame time; for it the cache also keeps each sprite ready-made at the size and tint it is
// drawn with, so a static screen is drawn with plain copies. A GPU renderer draws the small
// ones from the atlas instead, each larger one from a texture of its own.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, TextureAtlas& atlas);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    bool Exists(const Resources& resources, const std::string& path);
    // Draws the sprite over `box`, tinted (rgb) and faded (alpha), both 0..255.
    void Draw(const Resources& resources, const std::string& path, const SDL_FRect& box, SDL_Color tint);
    // With a software renderer, fills `box` with a ready-made block of colour and returns
    // true: SDL's own fill of many small rectangles is several times slower than a copy.
    // Other renderers fill natively, and get false.
    bool FillSoftware(const SDL_FRect& box, SDL_Color color);
    void EndFrame();

private:
    struct Sprite {
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;  // made when first drawn outside the atlas
        TextureAtlas::Region region;
    };
    struct Prepared {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    using PreparedKey = std::tuple<std::string, int, int, uint32_t>;

    Sprite& Load(const Resources& resources, const std::string& path);
    SDL_Texture* PreparedTexture(const std::string& path, const Sprite& sprite, int width, int height, SDL_Color tint);

    SDL_Renderer* renderer;
    TextureAtlas& atlas;
    bool software = false;
    std::map<std::string, Sprite> sprites;
    std::map<PreparedKey, Prepared> prepared;
    uint64_t frame = 0;
};

}  // namespace platform::sdl
