#include "platform/sdl/SpriteCache.h"

#include <iostream>

#include <SDL_image.h>

#include "platform/Resources.h"

namespace platform::sdl {

SpriteCache::~SpriteCache() {
    for (auto& [path, texture] : textures)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* SpriteCache::Get(const Resources& resources, const std::string& path) {
    if (auto it = textures.find(path); it != textures.end()) return it->second;
    SDL_Texture* texture = nullptr;
    const auto file = resources.SpriteFile(path);
    if (!file.empty()) {
        texture = IMG_LoadTexture(renderer, file.c_str());
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        else
            std::cerr << "rerad: cannot read the picture " << file.string() << ": " << IMG_GetError() << "\n";
    }
    textures[path] = texture;
    return texture;
}

}  // namespace platform::sdl
