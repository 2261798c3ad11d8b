#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "platform/sdl/CanvasPainter.h"

using platform::sdl::CanvasPainter;

// A text at its own scale keeps its exact size; a scaled one is drawn at the exact size
// from a few rasterised sizes, so an animated scale does not set up a font size per frame.
TEST(TextRasterSize, ScaledTextComesFromAFewSizesAtTheExactDrawnSize) {
    const struct {
        float exact, scale;
        int pixels;
    } fixed[] = {{40.4f, 1, 40}, {65, 1, 65}, {9.6f, 0.5f, 10}, {7, 3, 7}};
    for (const auto& c : fixed) {
        const auto size = CanvasPainter::RasterSize(c.exact, c.scale);
        EXPECT_EQ(size.pixels, c.pixels) << c.exact << " at " << c.scale;
        EXPECT_FLOAT_EQ(size.stretch, 1) << c.exact << " at " << c.scale;
    }

    std::set<int> sizes;
    for (int frame = 0; frame <= 60; ++frame) {  // a 60-pixel text growing from half to one and a half
        const float scale = 0.5f + frame / 60.0f;
        const auto size = CanvasPainter::RasterSize(60 * scale, scale);
        EXPECT_NEAR(size.pixels * size.stretch, 60 * scale, 1e-3) << frame;
        EXPECT_NEAR(size.stretch, 1, 0.07) << frame;
        sizes.insert(size.pixels);
    }
    EXPECT_LE(sizes.size(), 12u) << "one size per frame would be 61";
}
