/*
 * Hands out fonts by pixel size from a map, stamping each use with a rising counter so that the
 * entry with the lowest stamp is the one to close when the map is full.
 */
#include "platform/sdl/FontCache.h"

#include <algorithm>

#include "platform/FileStore.h"

namespace platform::sdl {

namespace {
constexpr int kMaxPixelSize = 512;
}

FontCache::~FontCache() {
    for (auto& [size, open] : fonts) TTF_CloseFont(open.font);
}

TTF_Font* FontCache::At(int pixelSize) {
    // Clamped before the lookup, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    ++uses;
    if (auto it = fonts.find(pixelSize); it != fonts.end()) {
        it->second.lastUsed = uses;
        return it->second.font;
    }
    // The flag is set even if the read fails, so it is tried once; the empty bytes then make each
    // size open by file name.
    if (!faceRead) {
        faceRead = true;
        faceBytes = ReadWholeFile(face.file).value_or(std::string());
    }
    TTF_Font* font = faceBytes.empty()
                         ? TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index)
                         : TTF_OpenFontIndexRW(SDL_RWFromConstMem(faceBytes.data(), static_cast<int>(faceBytes.size())),
                                               1, pixelSize, face.index);
    if (!font) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Runs after the open succeeded, so a failed open costs no cached font, and before the insert,
    // so the new font cannot be the one closed.
    if (fonts.size() >= kOpenSizes) CloseLeastRecentlyUsed();
    fonts[pixelSize] = {font, uses};
    return font;
}

void FontCache::CloseLeastRecentlyUsed() {
    auto oldest = std::min_element(fonts.begin(), fonts.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    TTF_CloseFont(oldest->second.font);
    fonts.erase(oldest);
}

}  // namespace platform::sdl
