#pragma once

#include <map>
#include <string>

#include <SDL.h>

namespace platform {
class Resources;
}

namespace platform::sdl {

// Sprite textures by resource path, loaded on first use. A path without a file (or with a
// file SDL_image cannot read) is remembered as missing, so it is looked up only once.
class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // nullptr when the sprite has no readable file.
    SDL_Texture* Get(const Resources& resources, const std::string& path);

private:
    SDL_Renderer* renderer;
    std::map<std::string, SDL_Texture*> textures;
};

}  // namespace platform::sdl
