#include "platform/sdl/FontCache.h"

#include <algorithm>

namespace platform::sdl {

namespace {
constexpr int kMaxPixelSize = 512;
}

FontCache::~FontCache() {
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
}

TTF_Font* FontCache::At(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (auto it = fonts.find(pixelSize); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts[pixelSize] = font;
    return font;
}

}  // namespace platform::sdl
