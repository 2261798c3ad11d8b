#pragma once

#include <map>

#include <SDL_ttf.h>

#include "platform/sdl/FontLocator.h"

namespace platform::sdl {

// The one face of the game, opened once per pixel size it is drawn at.
class FontCache {
public:
    explicit FontCache(FontFace face) : face(std::move(face)) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // nullptr when the face cannot be opened (TTF_GetError() says why).
    TTF_Font* At(int pixelSize);
    const FontFace& Face() const { return face; }

private:
    FontFace face;
    std::map<int, TTF_Font*> fonts;
};

}  // namespace platform::sdl
