#include "platform/sdl/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace platform::sdl {

namespace {

// The look of buttons in their states, as players know it from phone games.
constexpr float kPressedShade = 0.78f;
constexpr float kDisabledShade = 0.78f;
constexpr float kDisabledAlpha = 0.5f;

constexpr float kPlaceholderLabelSize = 20;  // canvas units
constexpr float kPlaceholderBorder = 2;

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

Color Scaled(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Node* PressedButtonNode(Engine& engine) {
    Node* pressed = engine.input().PressedNode();
    auto* button = pressed ? pressed->GetComponentInParent<Button>() : nullptr;
    return button ? &button->node() : nullptr;
}

}  // namespace

void CanvasPainter::Paint(Node& screenRoot, Node& persistentRoot, const CanvasView& canvasView, int outputWidth,
                          int outputHeight) {
    view = canvasView;
    pressed = PressedButtonNode(screenRoot.engine());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect canvas{static_cast<int>(std::lround(view.offsetX)), static_cast<int>(std::lround(view.offsetY)),
                          std::min(outputWidth, static_cast<int>(std::lround(view.Width()))),
                          std::min(outputHeight, static_cast<int>(std::lround(view.Height())))};
    SDL_RenderSetClipRect(renderer, &canvas);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderFillRect(renderer, &canvas);
    PaintNode(screenRoot, Inherited{});
    PaintNode(persistentRoot, Inherited{});
    SDL_RenderSetClipRect(renderer, nullptr);
    texts.EndFrame();
    sprites.EndFrame();
}

void CanvasPainter::PaintNode(Node& node, const Inherited& parent) {
    if (!node.activeSelf() || node.IsDestroyed()) return;
    Inherited here = parent;
    here.position = parent.position + node.position * parent.scale;
    here.scale = parent.scale * node.scale;
    here.alpha = parent.alpha * node.alpha;
    if (auto* button = node.GetComponent<Button>()) {
        if (!button->interactable) {
            here.shade *= kDisabledShade;
            here.alpha *= kDisabledAlpha;
        } else if (&node == pressed) {
            here.shade *= kPressedShade;
        }
    }
    if (here.alpha <= 0.001f) return;  // a faded-out subtree draws nothing
    const SDL_FRect box = Box(node, here);
    if (auto* image = node.GetComponent<Image>()) PaintImage(*image, box, here);
    if (auto* slider = node.GetComponent<Slider>()) PaintSlider(*slider, box, here);
    if (auto* text = node.GetComponent<Text>()) PaintText(*text, box, here);
    node.ForEachChildInDrawOrder([&](Node& child) { PaintNode(child, here); });
}

SDL_FRect CanvasPainter::Box(const Node& node, const Inherited& at) const {
    const float w = node.size.x * at.scale * view.scale;
    const float h = node.size.y * at.scale * view.scale;
    return {view.ToOutputX(at.position.x) - w / 2, view.ToOutputY(at.position.y) - h / 2, w, h};
}

void CanvasPainter::Fill(const SDL_FRect& box, Color color, const Inherited& at) {
    if (box.w <= 0 || box.h <= 0) return;
    const SDL_Color c{Channel(color.r * at.shade), Channel(color.g * at.shade), Channel(color.b * at.shade),
                      Channel(color.a * at.alpha)};
    if (c.a == 0) return;  // a clear overlay (a shade not in use) changes no pixel
    if (sprites.FillSoftware(box, c)) return;
    // On a GPU a block drawn from the atlas's white joins the run of pictures and texts
    // around it instead of making a draw call of its own.
    TextureAtlas::Region white;
    if (atlas.White(white)) {
        SDL_SetTextureColorMod(white.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(white.texture, c.a);
        SDL_RenderCopyF(renderer, white.texture, &white.rect, &box);
        return;
    }
    // Opaque fills skip blending: in software rendering that is most of a frame's time.
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &box);
}

void CanvasPainter::PaintImage(const Image& image, const SDL_FRect& box, const Inherited& at) {
    if (image.sprite.empty()) {
        Fill(box, image.color, at);
        return;
    }
    const Resources& resources = image.node().engine().resources();
    if (!sprites.Exists(resources, image.sprite)) {
        PaintPlaceholder(image, box, at);
        return;
    }
    const Color c = image.color;
    sprites.Draw(resources, image.sprite, box,
                 {Channel(c.r * at.shade), Channel(c.g * at.shade), Channel(c.b * at.shade), Channel(c.a * at.alpha)});
}

// A card in the image's tint with a darker edge, labelled with the sprite's path, so a
// screen stays readable and tappable before its art exists.
void CanvasPainter::PaintPlaceholder(const Image& image, const SDL_FRect& box, const Inherited& at) {
    const Color card{0.82f * image.color.r, 0.82f * image.color.g, 0.86f * image.color.b, image.color.a};
    Fill(box, Scaled(card, 0.55f), at);
    const float edge = std::max(1.0f, kPlaceholderBorder * view.scale);
    const SDL_FRect inner{box.x + edge, box.y + edge, box.w - 2 * edge, box.h - 2 * edge};
    Fill(inner, card, at);

    const float luma = 0.3f * card.r + 0.59f * card.g + 0.11f * card.b;
    const Color ink = luma < 0.45f ? Color{0.95f, 0.95f, 0.95f, 1} : Color{0.15f, 0.15f, 0.18f, 1};
    const float canvasHeight = image.node().size.y * at.scale;
    const float size = std::min(kPlaceholderLabelSize * at.scale, canvasHeight / 3);
    const int pixelSize = static_cast<int>(std::lround(size * view.scale));
    if (pixelSize < 4) return;
    const float pad = 2 * edge;
    const SDL_FRect label{inner.x + pad, inner.y, std::max(0.0f, inner.w - 2 * pad), inner.h};
    texts.Draw(image.sprite, {pixelSize, {Channel(ink.r), Channel(ink.g), Channel(ink.b), 255}, TextAlign::Center,
                              at.shade, card.a * at.alpha},
               label);
}

void CanvasPainter::PaintSlider(const Slider& slider, const SDL_FRect& box, const Inherited& at) {
    Fill(box, slider.background, at);
    SDL_FRect filled = box;
    filled.w = box.w * slider.Fraction();
    Fill(filled, slider.fill, at);
}

// A text on a scaled node (a number that grows as it pops up) would pass through a new
// pixel size every frame, each one a font size set up and every line rasterised anew. Its
// glyphs are drawn at the nearest size of a ladder a few percent apart instead, and the
// lines stretched by the rest; a text at its own scale keeps its exact size.
CanvasPainter::TextSize CanvasPainter::RasterSize(float exact, float nodeScale) {
    const int size = static_cast<int>(std::lround(exact));
    if (std::abs(nodeScale - 1) < 1e-3f || size <= kLadderFrom) return {size, 1};
    const float step = std::round(std::log(exact / kLadderFrom) / std::log(kLadderStep));
    const int rung = static_cast<int>(std::lround(kLadderFrom * std::pow(kLadderStep, step)));
    return {rung, exact / static_cast<float>(rung)};
}

void CanvasPainter::PaintText(const Text& text, const SDL_FRect& box, const Inherited& at) {
    const float reading = text.readingText ? text.node().engine().readingTextScale : 1;
    const TextSize size = RasterSize(text.fontSize * reading * at.scale * view.scale, at.scale);
    if (size.pixels < 1) return;
    // The size before the player's larger text, in the same rasterised pixels.
    const int standardSize = static_cast<int>(std::lround(text.fontSize * at.scale * view.scale / size.stretch));
    const Color c = text.color;
    texts.Draw(text.text, {size.pixels, {Channel(c.r), Channel(c.g), Channel(c.b), 255}, text.align, at.shade,
                           c.a * at.alpha, text.visibleCharacters, text.alignTop, text.fitOneLine, size.stretch,
                           standardSize},
               box);
}

}  // namespace platform::sdl
