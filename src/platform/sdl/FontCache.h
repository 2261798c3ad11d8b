#pragma once

#include <map>
#include <string>

#include <SDL_ttf.h>

#include "platform/sdl/FontLocator.h"

namespace platform::sdl {

// The one face of the game, opened once per pixel size it is drawn at. A text that grows in
// an animation passes through many sizes, so only the most recently used ones stay open.
// The face's file is read once: each size opens from the copy in memory (a new size then
// costs the face's set-up, not a read of the whole file).
class FontCache {
public:
    explicit FontCache(FontFace face) : face(std::move(face)) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    static constexpr std::size_t kOpenSizes = 32;

    // nullptr when the face cannot be opened (TTF_GetError() says why). The font stays
    // valid until another size is asked for.
    TTF_Font* At(int pixelSize);
    const FontFace& Face() const { return face; }

private:
    struct Open {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;
    };
    void CloseLeastRecentlyUsed();

    FontFace face;
    std::string faceBytes;  // the file, read at the first size; empty when it did not read
    bool faceRead = false;
    std::map<int, Open> fonts;
    uint64_t uses = 0;
};

}  // namespace platform::sdl
