/*
 * Computes the fit of the canvas into an output and the way back from output to canvas
 * coordinates, where the origin is the centre and y points up.
 */
#include "platform/sdl/CanvasView.h"

#include <algorithm>

namespace platform::sdl {

CanvasView CanvasView::Fit(float outputWidth, float outputHeight) {
    CanvasView view;
    // A 1280 x 720 output gives min(1.78, 0.5625) = 0.5625, so the canvas is 405 wide with bars of
    // 437.5. The floor keeps ToCanvas from dividing by zero when the output has no size.
    view.scale = std::max(std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight), 1e-3f);
    view.offsetX = (outputWidth - kCanvasWidth * view.scale) / 2;
    view.offsetY = (outputHeight - kCanvasHeight * view.scale) / 2;
    return view;
}

Vec2 CanvasView::ToCanvas(float outputX, float outputY) const {
    return {(outputX - offsetX) / scale - kCanvasWidth / 2, kCanvasHeight / 2 - (outputY - offsetY) / scale};
}

}  // namespace platform::sdl
