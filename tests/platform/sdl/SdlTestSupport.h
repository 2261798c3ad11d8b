/*
 * Gives the SDL tests an engine that draws into memory, and helpers that read the picture back. A
 * test builds an OffscreenEngine, adds nodes under Screen(), calls Frame() and then inspects the
 * backend's output surface. PixelAt works in surface pixels; CanvasPixel and InkIn turn canvas
 * coordinates into those and expect an image of 720 x 1280.
 */
#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <SDL.h>

#include "platform/Engine.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlBackend.h"
#include "support/TestEngine.h"

namespace sdl_testing {

struct Rgb {
    int r, g, b;
};

// An engine drawing with the SDL backend in its offscreen mode onto a surface of the
// given size, with the resources under tests/data/sdl.
struct OffscreenEngine {
    explicit OffscreenEngine(int width = 720, int height = 1280, bool audio = false,
                             const std::function<void(platform::sdl::SdlBackendOptions&)>& adjust = {}) {
        // The font is looked up first, and without one the constructor throws, so the test fails
        // with the reason instead of with wrong pixels.
        auto face = platform::sdl::FontLocator::BestJapaneseFace();
        if (!face) throw std::runtime_error("no Japanese font installed (fonts-noto-cjk)");
        platform::sdl::SdlBackendOptions options;
        options.font = *face;
        options.offscreen = true;
        options.width = width;
        options.height = height;
        options.audio = audio;
        // Runs after the defaults are set and before the backend is built, so a test can override
        // any option.
        if (adjust) adjust(options);
        auto sdlBackend = std::make_unique<platform::sdl::SdlBackend>(options);
        // Taken before the move below, which leaves sdlBackend null. The engine receives
        // ownership, so this pointer must not be deleted or used after the engine is gone.
        backend = sdlBackend.get();
        platform::EngineConfig config;
        config.resourcesDir = RERAD_TEST_DATA "/sdl";
        config.dataDir = data.path();
        config.seed = 1;
        engine = std::make_unique<platform::Engine>(config, std::move(sdlBackend));
    }

    platform::Node& Screen() { return engine->ScreenRoot(); }
    void Frame() { engine->Frame(1.0f / 60); }

    // Declared before the engine, so the directory exists when the constructor uses its path and
    // is destroyed only after the engine.
    testing_support::TempDir data;
    platform::sdl::SdlBackend* backend = nullptr;
    std::unique_ptr<platform::Engine> engine;
};

inline Rgb PixelAt(SDL_Surface* surface, int x, int y) {
    // The pitch counts bytes and may include padding, so the row is found in bytes before the cast
    // to 32-bit pixels. The surface must have four bytes per pixel, and x and y must lie inside
    // it.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return {r, g, b};
}

// A canvas point (origin at the centre, y up) on a 720 x 1280 image.
inline Rgb CanvasPixel(SDL_Surface* surface, float x, float y) {
    return PixelAt(surface, static_cast<int>(x + 360), static_cast<int>(640 - y));
}

// Pixels in a canvas rectangle (centre, size) dark enough to be black text.
inline int InkIn(SDL_Surface* surface, platform::Vec2 centre, platform::Vec2 size) {
    int ink = 0;
    // For centre (0, 500) and size (640, 80), left is 0 - 320 + 360 = 40 and top is 640 - 500 - 40
    // = 100. The rectangle must lie within the image.
    const int left = static_cast<int>(centre.x - size.x / 2 + 360), top = static_cast<int>(640 - centre.y - size.y / 2);
    for (int y = top; y < top + static_cast<int>(size.y); ++y)
        for (int x = left; x < left + static_cast<int>(size.x); ++x) {
            const Rgb p = PixelAt(surface, x, y);
            if (p.r < 110 && p.g < 110 && p.b < 110) ++ink;
        }
    return ink;
}

inline void ExpectNear(Rgb actual, Rgb expected, int tolerance, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

}  // namespace sdl_testing
