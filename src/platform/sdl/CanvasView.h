#pragma once

#include "platform/Vec.h"

namespace platform::sdl {

// Where the 720 x 1280 canvas sits in an output of another size: scaled to fit whole and
// centred, with bars on the sides that do not match its shape. The same mapping serves
// output pixels (drawing) and window points (pointer input).
struct CanvasView {
    float scale = 1;    // output units per canvas unit
    float offsetX = 0;  // output position of the canvas's left edge
    float offsetY = 0;  // output position of the canvas's top edge

    static CanvasView Fit(float outputWidth, float outputHeight);

    float ToOutputX(float canvasX) const { return offsetX + (canvasX + kCanvasWidth / 2) * scale; }
    float ToOutputY(float canvasY) const { return offsetY + (kCanvasHeight / 2 - canvasY) * scale; }
    Vec2 ToCanvas(float outputX, float outputY) const;
    float Width() const { return kCanvasWidth * scale; }
    float Height() const { return kCanvasHeight * scale; }
};

}  // namespace platform::sdl
