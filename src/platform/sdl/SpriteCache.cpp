/*
 * Reads each picture once into an ARGB surface and draws it into a box in one of two ways. With
 * the software renderer it prepares a stretched and tinted texture for each path, size and colour,
 * which later frames copy without scaling. Otherwise, or when that is not possible, the renderer
 * scales and tints at draw time, from the shared atlas or from a texture of the picture's own.
 * EndFrame advances the frame counter that dates each prepared texture, so that long unused ones
 * can be dropped.
 */
#include "platform/sdl/SpriteCache.h"

#include <cmath>
#include <iostream>

#include <SDL_image.h>

#include "platform/Resources.h"

namespace platform::sdl {

namespace {
constexpr std::size_t kPreparedLimit = 1024;
constexpr uint64_t kKeepFrames = 120;
constexpr int kLargestPrepared = 2048;
// Pictures up to this size go into the atlas: icons, frames, card pictures; the screens'
// backgrounds keep textures of their own.
constexpr int kLargestInAtlas = 512;
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, TextureAtlas& atlas) : renderer(renderer), atlas(atlas) {
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SpriteCache::~SpriteCache() {
    for (auto& [key, p] : prepared)
        if (p.texture) SDL_DestroyTexture(p.texture);
    // Only a sprite's own texture is destroyed here; the one in its region is shared through the
    // atlas.
    for (auto& [path, sprite] : sprites) {
        if (sprite.texture) SDL_DestroyTexture(sprite.texture);
        if (sprite.surface) SDL_FreeSurface(sprite.surface);
    }
}

SpriteCache::Sprite& SpriteCache::Load(const Resources& resources, const std::string& path) {
    // The entry is made before the file is read, so a missing or unreadable picture stays as an
    // entry without a surface: it is not looked up again, and the error is printed once.
    auto [it, added] = sprites.try_emplace(path);
    if (!added) return it->second;
    const auto file = resources.SpriteFile(path);
    if (file.empty()) return it->second;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        std::cerr << "rerad: cannot read the picture " << file.string() << ": " << IMG_GetError() << "\n";
        return it->second;
    }
    it->second.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return it->second;
}

bool SpriteCache::Exists(const Resources& resources, const std::string& path) {
    return Load(resources, path).surface != nullptr;
}

SDL_Texture* SpriteCache::PreparedTexture(const std::string& path, const Sprite& sprite, int width, int height,
                                          SDL_Color tint) {
    // Alpha is left out of the key because the caller applies it when drawing, so a fading picture
    // reuses one texture. A tint of 255, 128, 0 gives 0xFF8000.
    const uint32_t rgb = (uint32_t{tint.r} << 16) | (uint32_t{tint.g} << 8) | tint.b;
    auto [it, added] = prepared.try_emplace(PreparedKey{path, width, height, rgb});
    it->second.lastUsed = frame;
    // This may be null after an earlier failure; Draw then takes its other path.
    if (!added) return it->second.texture;
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sized) return nullptr;
    // The stretch needs both surfaces in the same 32-bit format, which is why Load converts each
    // picture to ARGB8888.
    SDL_SoftStretchLinear(sprite.surface, nullptr, sized, nullptr);
    if (rgb != 0xFFFFFF) {
        // The tint is multiplied in while the stretched copy is copied once more.
        SDL_SetSurfaceBlendMode(sized, SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(sized, tint.r, tint.g, tint.b);
        SDL_Surface* tinted = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (tinted) {
            SDL_BlitSurface(sized, nullptr, tinted, nullptr);
            SDL_FreeSurface(sized);
            sized = tinted;
        }
    }
    it->second.texture = SDL_CreateTextureFromSurface(renderer, sized);
    SDL_FreeSurface(sized);
    if (it->second.texture) SDL_SetTextureBlendMode(it->second.texture, SDL_BLENDMODE_BLEND);
    return it->second.texture;
}

// True means the box is dealt with, also when it rounds to nothing; false tells the caller that
// this method has not drawn it.
bool SpriteCache::FillSoftware(const SDL_FRect& box, SDL_Color color) {
    if (!software) return false;
    const int width = static_cast<int>(std::lround(box.w));
    const int height = static_cast<int>(std::lround(box.h));
    if (width <= 0 || height <= 0) return true;
    if (width > kLargestPrepared || height > kLargestPrepared) return false;
    // Opaque blocks are copied without blending, which is cheaper, so they need textures of their
    // own. Bit 24 of the key separates them: opaque red is 0x1FF0000, red at any lower alpha
    // 0xFF0000.
    const bool opaque = color.a == 255;
    // Sprite paths are never empty, so the empty path names the blocks of colour.
    const uint32_t key = (opaque ? 1u << 24 : 0u) | (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
    auto [it, added] = prepared.try_emplace(PreparedKey{std::string(), width, height, key});
    it->second.lastUsed = frame;
    if (added) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, color.r, color.g, color.b, 255));
            it->second.texture = SDL_CreateTextureFromSurface(renderer, block);
            SDL_FreeSurface(block);
            if (it->second.texture)
                SDL_SetTextureBlendMode(it->second.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
    }
    if (!it->second.texture) return false;
    SDL_SetTextureAlphaMod(it->second.texture, color.a);
    // Whole pixels keep the copy free of scaling: x = 10.4 and width 20.6 become 10 and 21.
    const SDL_FRect at{std::round(box.x), std::round(box.y), static_cast<float>(width), static_cast<float>(height)};
    SDL_RenderCopyF(renderer, it->second.texture, nullptr, &at);
    return true;
}

void SpriteCache::Draw(const Resources& resources, const std::string& path, const SDL_FRect& box, SDL_Color tint) {
    Sprite& sprite = Load(resources, path);
    if (!sprite.surface) return;
    const int width = static_cast<int>(std::lround(box.w));
    const int height = static_cast<int>(std::lround(box.h));
    if (software && width > 0 && height > 0 && width <= kLargestPrepared && height <= kLargestPrepared) {
        if (SDL_Texture* ready = PreparedTexture(path, sprite, width, height, tint)) {
            const SDL_FRect at{std::round(box.x), std::round(box.y), static_cast<float>(width), static_cast<float>(height)};
            SDL_SetTextureAlphaMod(ready, tint.a);
            SDL_RenderCopyF(renderer, ready, nullptr, &at);
            return;
        }
    }
    SDL_Texture* texture = nullptr;
    const SDL_Rect* source = nullptr;
    if (atlas.Place(sprite.surface, sprite.region, kLargestInAtlas)) {
        texture = sprite.region.texture;
        source = &sprite.region.rect;
    } else {
        if (!sprite.texture) {
            sprite.texture = SDL_CreateTextureFromSurface(renderer, sprite.surface);
            if (!sprite.texture) return;
            SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
        }
        texture = sprite.texture;
    }
    // Colour and alpha belong to the texture, and many pictures share an atlas texture, so both
    // are set anew before each copy.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(renderer, texture, source, &box);
}

void SpriteCache::EndFrame() {
    ++frame;
    // Age alone removes nothing; the sweep starts only above 1024 entries.
    if (prepared.size() <= kPreparedLimit) return;
    for (auto it = prepared.begin(); it != prepared.end();) {
        // A texture last used in frame 100 stays up to frame 220 and can go from 221 on. Recent
        // ones are kept even if the count remains above the limit.
        if (it->second.lastUsed + kKeepFrames < frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = prepared.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
