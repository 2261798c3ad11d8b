#pragma once

#include <SDL.h>

#include "platform/Node.h"
#include "platform/sdl/CanvasView.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/TextureAtlas.h"

namespace platform {
class Image;
class Slider;
class Text;
}  // namespace platform

namespace platform::sdl {

// Draws node trees onto the canvas of an SDL renderer: per node its image (or a labelled
// placeholder for a sprite without a file), slider and text, then its children on top.
class CanvasPainter {
public:
    static constexpr SDL_Color kBackground{242, 239, 232, 255};

    CanvasPainter(SDL_Renderer* renderer, FontCache& fonts)
        : renderer(renderer), atlas(renderer), sprites(renderer, atlas), texts(renderer, fonts, atlas) {}

    // Clears the output (bars black, canvas in the background colour), then draws the screen
    // and the persistent root over it, clipped to the canvas.
    void Paint(Node& screenRoot, Node& persistentRoot, const CanvasView& view, int outputWidth, int outputHeight);

    // The pixel size a text's glyphs are rasterised at, and how much larger they are drawn,
    // for a text `exact` pixels high on a node of `nodeScale` (see PaintText).
    struct TextSize {
        int pixels;
        float stretch;
    };
    static constexpr int kLadderFrom = 12;
    static constexpr float kLadderStep = 1.12f;
    static TextSize RasterSize(float exact, float nodeScale);

private:
    // What a node passes down to its children.
    struct Inherited {
        Vec2 position;
        float scale = 1;
        float alpha = 1;
        float shade = 1;  // multiplies every colour below a dimmed or pressed button
    };

    void PaintNode(Node& node, const Inherited& parent);
    SDL_FRect Box(const Node& node, const Inherited& at) const;
    void PaintImage(const Image& image, const SDL_FRect& box, const Inherited& at);
    void PaintPlaceholder(const Image& image, const SDL_FRect& box, const Inherited& at);
    void PaintSlider(const Slider& slider, const SDL_FRect& box, const Inherited& at);
    void PaintText(const Text& text, const SDL_FRect& box, const Inherited& at);
    void Fill(const SDL_FRect& box, Color color, const Inherited& at);

    SDL_Renderer* renderer;
    TextureAtlas atlas;  // before the caches that place into it
    SpriteCache sprites;
    TextPainter texts;
    CanvasView view;
    const Node* pressed = nullptr;
};

}  // namespace platform::sdl
