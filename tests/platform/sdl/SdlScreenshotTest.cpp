/*
 * Draws a screen with the real SDL backend offscreen and compares pixels of the result with
 * expected colours. BuildTestScreen lays out the nodes, a frame draws them, and the tests read the
 * output surface or a PNG loaded back from disk. Sample points are mostly canvas coordinates, so
 * they follow from the positions and sizes given in BuildTestScreen: moving a node there means
 * moving its samples too. The SdlCanvas tests use engines of their own, mainly to try other output
 * sizes and changing text scales.
 */
#include <SDL_image.h>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/sdl/CanvasPainter.h"
#include "platform/sdl/SdlTestSupport.h"

using namespace platform;
using namespace sdl_testing;

namespace {

// Position is the node's centre and size its full extent: a sprite at x -200 that is 200 wide
// covers -300 to -100. The node is returned so that a component can be added in the same
// statement.
Node& Place(Node& parent, const char* name, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.position = position;
    node.size = size;
    return node;
}

// One of everything the renderer draws, each in its own part of the canvas.
void BuildTestScreen(Node& root) {
    Place(root, "title", {0, 500}, {640, 80}).AddComponent<Text>("日本語のテキスト", 48.0f);
    Place(root, "wrapped", {-200, 150}, {200, 400})
        .AddComponent<Text>("あいうえおかきくけこさしすせそ", 40.0f, Color::Black(), TextAlign::Left);
    Place(root, "sprite", {-200, -150}, {200, 100}).AddComponent<Image>("two_colours");
    Place(root, "tinted", {200, -150}, {200, 100}).AddComponent<Image>("two_colours", Color{0.5f, 0.5f, 0.5f, 1});
    // The slider spans x -200 to 200, so the value 0.25 fills it up to -100. The tests sample -150
    // on the filled side and 100 on the empty one.
    Place(root, "slider", {0, -300}, {400, 40}).AddComponent<Slider>(0.0f, 1.0f, 0.25f);
    Place(root, "placeholder", {0, -480}, {300, 160}).AddComponent<Image>("MonsterCard/999");
    Node& disabled = Place(root, "disabled", {-250, -600}, {100, 60});
    disabled.AddComponent<Image>();
    disabled.AddComponent<Button>().interactable = false;
    Node& enabled = Place(root, "enabled", {-100, -600}, {100, 60});
    enabled.AddComponent<Image>();
    enabled.AddComponent<Button>();
    Node& faded = Place(root, "faded", {250, -600}, {100, 60});
    faded.AddComponent<Image>("", Color::Black());
    faded.alpha = 0.5f;
}

// The painter's own constant, so a change of background colour needs no change in the checks that
// use it.
const Rgb kBackground{sdl::CanvasPainter::kBackground.r, sdl::CanvasPainter::kBackground.g,
                      sdl::CanvasPainter::kBackground.b};

class SdlScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        BuildTestScreen(game.Screen());
        game.Frame();
        // The tests keep this pointer for their whole run, and the button test reads it again
        // after further frames. It relies on the backend drawing each frame onto the same surface.
        surface = game.backend->OutputSurface();
        ASSERT_NE(surface, nullptr);
    }
    OffscreenEngine game;
    SDL_Surface* surface = nullptr;
};

}  // namespace

TEST_F(SdlScreenshot, JapaneseTextIsDrawnInsideItsBoxAndWrapsToItsWidth) {
    EXPECT_GT(InkIn(surface, {0, 500}, {640, 80}), 300) << "the title's glyphs";
    EXPECT_EQ(InkIn(surface, {0, 580}, {640, 60}), 0) << "nothing above the title";
    // 15 kana at 40 px in a 200 px column: three lines of five, nothing right of the column.
    EXPECT_GT(InkIn(surface, {-200, 210}, {200, 40}), 100) << "first line";
    EXPECT_GT(InkIn(surface, {-200, 90}, {200, 40}), 100) << "last line";
    // The column ends at x -100, and this strip runs from there to 0.
    EXPECT_EQ(InkIn(surface, {-50, 150}, {100, 300}), 0) << "no text beyond the column";
}

TEST_F(SdlScreenshot, SpritesAreStretchedOverTheirNodeAndTinted) {
    ExpectNear(CanvasPixel(surface, -250, -150), {220, 30, 30}, 2, "left half of the sprite");
    ExpectNear(CanvasPixel(surface, -150, -150), {30, 30, 220}, 2, "right half of the sprite");
    // Each channel of the sprite's left half is multiplied by 0.5: 220, 30, 30 becomes 110, 15,
    // 15.
    ExpectNear(CanvasPixel(surface, 150, -150), {110, 15, 15}, 3, "tinted at half brightness");
    // The sprite's left edge is at -300, so this point is 5 pixels outside it.
    ExpectNear(CanvasPixel(surface, -305, -150), kBackground, 0, "outside the sprite's node");
}

TEST_F(SdlScreenshot, SliderFillsInProportionToItsValue) {
    ExpectNear(CanvasPixel(surface, -150, -300), {77, 204, 102}, 2, "filled quarter");
    ExpectNear(CanvasPixel(surface, 100, -300), {51, 51, 51}, 2, "empty rest");
}

TEST_F(SdlScreenshot, MissingSpriteDrawsALabelledCard) {
    // The card reaches from (-150, -400) to (150, -560). This point is 20 pixels in from its top
    // left corner, away from the label in the middle.
    ExpectNear(CanvasPixel(surface, -130, -420), {209, 209, 219}, 3, "card face");
    EXPECT_GT(InkIn(surface, {0, -480}, {280, 40}), 50) << "the sprite's path as a label";
}

TEST_F(SdlScreenshot, ButtonStatesAndFadesChangeTheColour) {
    ExpectNear(CanvasPixel(surface, -100, -600), {255, 255, 255}, 1, "interactable button");
    ExpectNear(CanvasPixel(surface, -250, -600), {220, 219, 215}, 3, "non-interactable button is dimmed");
    ExpectNear(CanvasPixel(surface, 250, -600), {121, 120, 116}, 3, "half-faded black");

    game.engine->input().PointerDown({-100, -600});
    // The surface shows the last frame drawn, so the pressed colour appears only after another
    // frame.
    game.Frame();
    ExpectNear(CanvasPixel(surface, -100, -600), {199, 199, 199}, 2, "pressed button");
    game.engine->input().PointerUp({-100, -600});
    game.Frame();
    ExpectNear(CanvasPixel(surface, -100, -600), {255, 255, 255}, 1, "released button");
}

TEST_F(SdlScreenshot, ScreenshotWritesTheCanvasAsPng) {
    // The data directory is new and the test does not make the folder "shots", so the screenshot
    // has to create it.
    const auto file = game.data.path() / "shots" / "test.png";
    std::string error;
    ASSERT_TRUE(game.backend->Screenshot(file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 720);
    EXPECT_EQ(loaded->h, 1280);
    ExpectNear(CanvasPixel(loaded, -250, -150), {220, 30, 30}, 2, "sprite in the PNG");
    EXPECT_GT(InkIn(loaded, {0, 500}, {640, 80}), 300) << "title in the PNG";
    SDL_FreeSurface(loaded);
}

TEST(SdlCanvas, OutputOfAnotherShapeKeepsTheCanvasWholeBetweenBlackBars) {
    OffscreenEngine game(800, 1280);
    // Far larger than the canvas on purpose: the bars stay black only if drawing is clipped to the
    // canvas.
    Node& everything = Place(game.Screen(), "everything", {0, 0}, {4000, 4000});
    everything.AddComponent<Image>("", Color{1, 0, 0, 1});
    game.Frame();
    SDL_Surface* out = game.backend->OutputSurface();
    // The canvas fits at scale 1 and leaves (800 - 720) / 2 = 40 columns on each side. Columns 39
    // and 760 are the bar pixels next to it, 40 and 759 the first and last of the canvas.
    ExpectNear(PixelAt(out, 39, 640), {0, 0, 0}, 0, "left bar");
    ExpectNear(PixelAt(out, 760, 640), {0, 0, 0}, 0, "right bar");
    ExpectNear(PixelAt(out, 40, 0), {255, 0, 0}, 0, "canvas corner");
    ExpectNear(PixelAt(out, 759, 1279), {255, 0, 0}, 0, "opposite canvas corner");
}

TEST(SdlCanvas, HalfSizeOutputScalesEverything) {
    OffscreenEngine game(360, 640);
    BuildTestScreen(game.Screen());
    game.Frame();
    SDL_Surface* out = game.backend->OutputSurface();
    // Canvas (-250, -150) is output (55, 395) at half scale.
    ExpectNear(PixelAt(out, 55, 395), {220, 30, 30}, 3, "sprite at half scale");
    std::string error;
    const auto file = game.data.path() / "half.png";
    ASSERT_TRUE(game.backend->Screenshot(file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 720) << "screenshots are of the canvas at its own size";
    SDL_FreeSurface(loaded);
}

TEST(SdlCanvas, TextGrowingThroughManySizesKeepsDrawing) {
    OffscreenEngine game;
    Node& text = Place(game.Screen(), "growing", {0, 0}, {600, 200});
    text.AddComponent<Text>("大きくなる", 40.0f);
    // Twice as many steps as the font cache keeps sizes open, to push it past its limit if the
    // scales need that many sizes.
    for (int step = 0; step <= 2 * static_cast<int>(sdl::FontCache::kOpenSizes); ++step) {
        text.scale = 0.5f + 0.03f * static_cast<float>(step);
        game.Frame();
    }
    // Back at the first size range's middle, the text must still be drawn after all the changes.
    text.scale = 1;
    game.Frame();
    EXPECT_GT(InkIn(game.backend->OutputSurface(), {0, 0}, {600, 100}), 300);
}
