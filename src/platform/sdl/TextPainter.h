#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "platform/Text.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/TextureAtlas.h"

namespace platform::sdl {

// Draws texts, keeping what it rendered: the lines of a text at a size and width, and the
// texture of each line by (font, size, colour, text), so a static screen draws from cache.
// Entries unused for a while are dropped once the cache grows large. With a GPU renderer the
// lines are kept in the atlas, so a screen's texts are drawn in one run with its pictures.
class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontCache& fonts, TextureAtlas& atlas)
        : renderer(renderer), fonts(fonts), atlas(atlas) {}
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    struct Style {
        int pixelSize;
        SDL_Color color;  // alpha is ignored: see `alpha`
        TextAlign align;
        float shade = 1;  // multiplies the colour (dimmed and pressed buttons)
        float alpha = 1;
        int visibleCharacters = -1;  // below 0: all
        bool alignTop = false;       // otherwise centred vertically
        bool fitOneLine = false;     // see Text::fitOneLine
        float stretch = 1;           // drawn this much larger than it is rasterised
        // The size before the player's larger text: a text drawn larger than it grows only as
        // far as its box holds it (0: not grown).
        int standardSize = 0;
    };
    // Lines are wrapped to the width of `box` (no wrapping when it is 0 wide) and the
    // block is centred vertically on it (or starts at its top); overflowing text is drawn,
    // never cut. A one-line label shrinks to fit instead, and is cut at the box only below
    // the smallest size.
    void Draw(const std::string& text, const Style& style, const SDL_FRect& box);
    // The lines `text` breaks into at that size and width (in pixels).
    const std::vector<std::string>& Lines(const std::string& text, int pixelSize, int wrapWidth);
    // The pixel size a one-line label is drawn at: `pixelSize` when it fits `width`, else the
    // largest smaller size that fits, never below Text::kSmallestFit of it.
    int FittedSize(const std::string& text, int pixelSize, int width);
    // The size a text grown from `standard` to `grown` is drawn at in `box`: the largest of a
    // few steps between the two at which its lines fit the box's width and height (one line
    // fits when its size does), else `standard`.
    int GrownSize(const std::string& text, int grown, int standard, bool oneLine, const SDL_FRect& box);
    void EndFrame();

private:
    struct LineTexture {
        SDL_Texture* texture = nullptr;  // the line's own, when it is not in the atlas
        TextureAtlas::Region region;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };
    struct Layout {
        std::vector<std::string> lines;
        uint64_t lastUsed = 0;
    };
    using TextureKey = std::tuple<int, uint32_t, std::string>;
    using LayoutKey = std::tuple<int, int, std::string>;
    using GrownKey = std::tuple<int, int, int, int, bool, std::string>;

    struct Fit {
        int pixelSize = 0;
        uint64_t lastUsed = 0;
    };

    const LineTexture& Line(const std::string& line, int pixelSize, SDL_Color color);
    // Draws the part `part` (in the line's pixels) of a line over `dst`.
    void Copy(const LineTexture& line, const SDL_Rect& part, const SDL_FRect& dst, Uint8 shade, Uint8 alpha);
    void DrawOneLine(const std::string& text, const Style& style, const SDL_FRect& box);
    int Width(const std::string& text, int pixelSize);
    bool Fits(const std::string& text, int pixelSize, bool oneLine, int width, int height);

    SDL_Renderer* renderer;
    FontCache& fonts;
    TextureAtlas& atlas;
    std::map<TextureKey, LineTexture> textures;
    std::map<LayoutKey, Layout> layouts;
    std::map<LayoutKey, Fit> fits;
    std::map<GrownKey, Fit> grownFits;
    uint64_t frame = 0;
};

}  // namespace platform::sdl
