/*
 * Turns a string into drawn lines in cached steps: choosing a pixel size, breaking the text and
 * rasterising each line. Draw settles the size with GrownSize, then hands over to DrawOneLine,
 * which shrinks the text with FittedSize, or walks the result of Lines; both get their textures
 * from Line and put them on screen with Copy. Cache entries are stamped with the frame counter
 * when used, and EndFrame advances it and prunes, so references from Lines and Line must not be
 * kept past it.
 */
#include "platform/sdl/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/LineBreaker.h"

namespace platform::sdl {

namespace {

constexpr std::size_t kCacheLimit = 4096;
constexpr uint64_t kKeepFrames = 120;

// The first `count` characters of a UTF-8 line.
std::string_view Prefix(std::string_view line, int& count) {
    // Only bytes that start a character lower `count`, and the caller keeps what is left for the
    // next line: 5 on a three-character line leaves 2. The second loop adds the last character's
    // continuation bytes, so none is split.
    std::size_t i = 0;
    for (; i < line.size() && count > 0; ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) --count;
    while (i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) ++i;
    return line.substr(0, i);
}

// Alpha is left out, so a fading text keeps one cache entry; {255, 128, 0} gives 0xFF8000.
uint32_t Packed(SDL_Color c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

template <class Map>
void DropStale(Map& map, uint64_t frame, auto release) {
    // Above the limit, an entry last used in frame 10 goes once the counter reaches 131; newer
    // ones stay even if the map remains too large.
    if (map.size() <= kCacheLimit) return;
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.lastUsed + kKeepFrames < frame) {
            release(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

TextPainter::~TextPainter() {
    // Only the lines' own textures are destroyed here; those named in a region are the atlas's
    // pages.
    for (auto& [key, line] : textures)
        if (line.texture) SDL_DestroyTexture(line.texture);
}

const std::vector<std::string>& TextPainter::Lines(const std::string& text, int pixelSize, int wrapWidth) {
    auto [it, added] = layouts.try_emplace(LayoutKey{pixelSize, wrapWidth, text});
    it->second.lastUsed = frame;
    if (added) {
        TTF_Font* font = fonts.At(pixelSize);
        LineBreaker breaker([font](std::string_view piece) {
            int w = 0, h = 0;
            if (!font || piece.empty() || TTF_SizeUTF8(font, std::string(piece).c_str(), &w, &h) != 0) return 0.0f;
            return static_cast<float>(w);
        });
        it->second.lines = breaker.Break(text, static_cast<float>(wrapWidth));
    }
    return it->second.lines;
}

const TextPainter::LineTexture& TextPainter::Line(const std::string& line, int pixelSize, SDL_Color color) {
    auto [it, added] = textures.try_emplace(TextureKey{pixelSize, Packed(color), line});
    LineTexture& entry = it->second;
    entry.lastUsed = frame;
    // A line the atlas has since let go of is rasterised again.
    if (!added && (!entry.region.texture || atlas.Holds(entry.region))) return entry;
    TTF_Font* font = fonts.At(pixelSize);
    // A new line that cannot be rendered stays cached with width 0, which callers skip, and is not
    // tried again until dropped.
    if (!font || line.empty()) return entry;
    // Fading is applied in Copy, so one raster serves every degree of it.
    SDL_Color opaque = color;
    opaque.a = 255;
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), opaque)) {
        entry.width = surface->w;
        entry.height = surface->h;
        // Only the page size limits a line here. Clearing a stale region on failure makes Copy use
        // the line's own texture.
        if (!atlas.Place(surface, entry.region, std::numeric_limits<int>::max())) {
            entry.region = {};
            entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
        SDL_FreeSurface(surface);
    }
    return entry;
}

void TextPainter::Copy(const LineTexture& line, const SDL_Rect& part, const SDL_FRect& dst, Uint8 shade,
                       Uint8 alpha) {
    SDL_Texture* texture = line.region.texture ? line.region.texture : line.texture;
    if (!texture) return;
    const SDL_Rect source{part.x + line.region.rect.x, part.y + line.region.rect.y, part.w, part.h};
    // Modulation stays set on a texture and an atlas page is shared by many pictures, so it is set
    // before every copy.
    SDL_SetTextureColorMod(texture, shade, shade, shade);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopyF(renderer, texture, &source, &dst);
}

int TextPainter::Width(const std::string& text, int pixelSize) {
    TTF_Font* font = fonts.At(pixelSize);
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextPainter::FittedSize(const std::string& text, int pixelSize, int width) {
    auto [it, added] = fits.try_emplace(LayoutKey{pixelSize, width, text});
    it->second.lastUsed = frame;
    if (!added) return it->second.pixelSize;
    const int full = Width(text, pixelSize);
    int size = pixelSize;
    if (full > width && full > 0) {
        // If 40 measures 400 wide and 300 is allowed, the search starts at 30, steps down while
        // too wide, then up while the next size fits. At the smallest size the text may still be
        // too wide.
        const int smallest = static_cast<int>(std::ceil(static_cast<float>(pixelSize) * Text::kSmallestFit));
        // Widths grow almost in step with the size: start from the proportional guess.
        size = std::clamp(pixelSize * width / full, smallest, pixelSize);
        while (size > smallest && Width(text, size) > width) --size;
        while (size + 1 < pixelSize && Width(text, size + 1) <= width) ++size;
    }
    it->second.pixelSize = size;
    return size;
}

bool TextPainter::Fits(const std::string& text, int pixelSize, bool oneLine, int width, int height) {
    if (oneLine) return pixelSize <= height && (width <= 0 || Width(text, pixelSize) <= width);
    const auto lines = Lines(text, pixelSize, width);
    if (width > 0)
        for (const std::string& line : lines)
            if (Width(line, pixelSize) > width) return false;
    // A single line is judged by its pixel size, several by the line skip: three lines with a skip
    // of 30 need a height of 90.
    if (lines.size() <= 1) return pixelSize <= height;
    TTF_Font* font = fonts.At(pixelSize);
    return font && static_cast<int>(lines.size()) * TTF_FontLineSkip(font) <= height;
}

int TextPainter::GrownSize(const std::string& text, int grown, int standard, bool oneLine, const SDL_FRect& box) {
    if (grown <= standard || standard <= 0) return grown;
    const int width = static_cast<int>(std::floor(box.w));
    const int height = static_cast<int>(std::floor(box.h));
    auto [it, added] = grownFits.try_emplace(GrownKey{grown, standard, width, height, oneLine, text});
    it->second.lastUsed = frame;
    if (!added) return it->second.pixelSize;
    // A few steps only, so that a screen of grown texts opens few sizes of the face.
    int size = standard;
    for (int step = 0; step < 4; ++step) {
        // From 20 grown to 40 the sizes tried are 40, 35, 30 and 25; if none fits, 20 is taken
        // without a test.
        const int candidate = grown - (grown - standard) * step / 4;
        if (Fits(text, candidate, oneLine, width, height)) {
            size = candidate;
            break;
        }
    }
    it->second.pixelSize = size;
    return size;
}

void TextPainter::DrawOneLine(const std::string& text, const Style& style, const SDL_FRect& box) {
    const float k = style.stretch;
    // Fitting the whole text, not just the visible part, keeps the size steady while characters
    // appear.
    const int size = FittedSize(text, style.pixelSize, static_cast<int>(std::floor(box.w / k)));
    TTF_Font* font = fonts.At(size);
    if (!font) return;
    int remaining = style.visibleCharacters < 0 ? std::numeric_limits<int>::max() : style.visibleCharacters;
    const LineTexture& texture = Line(std::string(Prefix(text, remaining)), size, style.color);
    if (texture.width <= 0) return;
    // Still too wide at the smallest size, a line is cut: 120 raster pixels in a box 200 wide at
    // stretch 2 become 100, drawn 200 wide.
    const int shown = std::min(texture.width, static_cast<int>(std::floor(box.w / k)));
    const float w = static_cast<float>(shown) * k;
    float x = box.x;
    if (style.align == TextAlign::Center) x = box.x + (box.w - w) / 2;
    if (style.align == TextAlign::Right) x = box.x + box.w - w;
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * k;
    const float y = style.alignTop ? box.y : box.y + (box.h - lineHeight) / 2;
    const SDL_Rect src{0, 0, shown, texture.height};
    const SDL_FRect dst{std::round(x), std::round(y), w, static_cast<float>(texture.height) * k};
    Copy(texture, src, dst, Channel(style.shade), Channel(style.alpha));
}

void TextPainter::Draw(const std::string& text, const Style& grownStyle, const SDL_FRect& box) {
    if (text.empty() || grownStyle.alpha <= 0) return;
    Style style = grownStyle;
    const SDL_FRect rasterBox{box.x, box.y, box.w / style.stretch, box.h / style.stretch};
    style.pixelSize = GrownSize(text, style.pixelSize, style.standardSize, style.fitOneLine, rasterBox);
    if (style.fitOneLine) {
        DrawOneLine(text, style, box);
        return;
    }
    TTF_Font* font = fonts.At(style.pixelSize);
    if (!font) return;
    const float k = style.stretch;
    const auto& lines = Lines(text, style.pixelSize, static_cast<int>(std::floor(box.w / k)));
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * k;
    // The full block is centred, unrevealed lines included, so it does not move as text appears.
    // Three lines of 30 in a box 60 high start 15 above it.
    float y = style.alignTop ? box.y : box.y + (box.h - lineHeight * static_cast<float>(lines.size())) / 2;
    const Uint8 shade = Channel(style.shade);
    const Uint8 alpha = Channel(style.alpha);
    int remaining = style.visibleCharacters < 0 ? std::numeric_limits<int>::max() : style.visibleCharacters;
    for (const std::string& whole : lines) {
        if (remaining <= 0) break;
        // Each prefix is its own cache key, so revealing a text by characters adds textures step
        // by step.
        const std::string line(Prefix(whole, remaining));
        const LineTexture& texture = Line(line, style.pixelSize, style.color);
        if (texture.width > 0) {
            const float w = static_cast<float>(texture.width) * k;
            float x = box.x;
            if (style.align == TextAlign::Center) x = box.x + (box.w - w) / 2;
            if (style.align == TextAlign::Right) x = box.x + box.w - w;
            // Whole pixels keep the glyphs as sharp as FreeType drew them.
            const SDL_FRect dst{std::round(x), std::round(y), w, static_cast<float>(texture.height) * k};
            Copy(texture, {0, 0, texture.width, texture.height}, dst, shade, alpha);
        }
        y += lineHeight;
    }
}

void TextPainter::EndFrame() {
    ++frame;
    // Dropping a line kept in the atlas frees no space there; that returns only when the atlas
    // starts over.
    DropStale(textures, frame, [](LineTexture& t) {
        if (t.texture) SDL_DestroyTexture(t.texture);
    });
    DropStale(layouts, frame, [](Layout&) {});
    DropStale(fits, frame, [](Fit&) {});
    DropStale(grownFits, frame, [](Fit&) {});
}

}  // namespace platform::sdl
