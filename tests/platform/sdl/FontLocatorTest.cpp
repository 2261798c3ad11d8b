/*
 * Checks how a Japanese font is chosen and how text is sized with it, using the fonts installed on
 * the machine. The locator tests ask for a face by file, by family or not at all, and read the
 * error text when none is given back. The painter tests then take the best installed face and
 * compare the sizes the painter answers with widths and line heights measured by SDL_ttf.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <SDL_ttf.h>

#include "platform/sdl/FontCache.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/TextPainter.h"

using platform::sdl::FontCache;
using platform::sdl::FontLocator;

TEST(FontLocator, FindsAnInstalledFaceThatHasJapaneseGlyphs) {
    std::string error;
    // Both names are empty, so the locator has to choose a face by itself.
    auto face = FontLocator::Locate("", "", RERAD_SOURCE_DIR "/resources", error);
    ASSERT_TRUE(face) << error;
    ASSERT_EQ(TTF_Init(), 0);
    {
        // The inner block closes the cached fonts before TTF_Quit; closing a font after the
        // library has shut down is not allowed.
        FontCache fonts(*face);
        TTF_Font* font = fonts.At(32);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        for (char32_t c : {U'あ', U'ア', U'漢', U'。', U'＆', U'ー'}) EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << static_cast<uint32_t>(c);
    }
    TTF_Quit();
}

TEST(FontLocator, ANamedFaceWins) {
    // Taken as the named file because it is known to exist here and to have the glyphs.
    const auto best = FontLocator::BestJapaneseFace();
    ASSERT_TRUE(best);
    std::string error;
    auto byFile = FontLocator::Locate(best->file.string(), "", ".", error);
    ASSERT_TRUE(byFile) << error;
    EXPECT_EQ(byFile->file, best->file);
    // Needs Noto Sans CJK JP to be installed; without it the test fails and is not skipped.
    auto byFamily = FontLocator::Locate("", "Noto Sans CJK JP", ".", error);
    ASSERT_TRUE(byFamily) << error;
    EXPECT_NE(byFamily->description.find("Noto Sans CJK JP"), std::string::npos) << byFamily->description;
}

TEST(FontLocator, ANamedFaceThatDoesNotExistIsAnErrorNotASilentFallback) {
    std::string error;
    EXPECT_FALSE(FontLocator::Locate("/no/such/font.ttf", "", ".", error));
    // The error names the setting to correct: RERAD_FONT for the first argument,
    // Settings/build.json for the second.
    EXPECT_NE(error.find("RERAD_FONT"), std::string::npos) << error;
    EXPECT_FALSE(FontLocator::Locate("", "No Such Face Anywhere", ".", error));
    EXPECT_NE(error.find("Settings/build.json"), std::string::npos) << error;
}

TEST(FontLocator, ANamedFaceWithoutJapaneseGlyphsIsAnError) {
    // This lookup does not demand Japanese glyphs, so it can supply the Latin face that Locate
    // must then refuse.
    const auto latin = FontLocator::Named("DejaVu Sans", ".");
    if (!latin) GTEST_SKIP() << "DejaVu Sans is not installed";
    std::string error;
    EXPECT_FALSE(FontLocator::Locate("DejaVu Sans", "", ".", error));
    EXPECT_NE(error.find("has no Japanese glyphs"), std::string::npos) << error;
    EXPECT_FALSE(FontLocator::Locate(latin->file.string(), "", ".", error)) << "a font file is checked too";
    EXPECT_FALSE(FontLocator::Locate("", "DejaVu Sans", ".", error));
    EXPECT_NE(error.find("Settings/build.json"), std::string::npos) << error;
}

// The painter over the best installed Japanese face; the sizes it answers are checked against
// what SDL_ttf measures.
class TextPainter : public ::testing::Test {
protected:
    // The order matters: the library starts before a font is opened, and the painter is built on
    // the font cache. TearDown undoes this in reverse.
    void SetUp() override {
        ASSERT_TRUE(face);
        ASSERT_EQ(TTF_Init(), 0);
        fonts.emplace(*face);
        painter.emplace(nullptr, *fonts, noAtlas);
    }
    void TearDown() override {
        painter.reset();
        fonts.reset();
        TTF_Quit();
    }
    // The width of the text on one line, without wrapping, as the independent measure for the
    // painter's answers.
    float Width(const std::string& text, int size) {
        int w = 0, h = 0;
        TTF_SizeUTF8(fonts->At(size), text.c_str(), &w, &h);
        return static_cast<float>(w);
    }

    const std::optional<platform::sdl::FontFace> face = FontLocator::BestJapaneseFace();
    std::optional<FontCache> fonts;
    platform::sdl::TextureAtlas noAtlas{nullptr};  // sizes only: nothing is drawn
    // Written with its namespace because the fixture itself is called TextPainter.
    std::optional<platform::sdl::TextPainter> painter;
};

// A one-line label keeps its size while it fits, shrinks to fit, and stops at the smallest size.
TEST_F(TextPainter, AOneLineLabelShrinksToFitDownToItsSmallestSize) {
    const std::string name = "キャプチャー";
    const int full = static_cast<int>(Width(name, 30));
    EXPECT_EQ(painter->FittedSize(name, 30, full), 30);
    // Nine tenths of the full width rules out size 30 but is still within reach above the floor of
    // 21, which is 70 % of 30.
    const int shrunk = painter->FittedSize(name, 30, full * 9 / 10);
    EXPECT_LT(shrunk, 30);
    EXPECT_GE(shrunk, 21);
    EXPECT_LE(Width(name, shrunk), full * 9 / 10);
    EXPECT_GT(Width(name, shrunk + 1), full * 9 / 10) << "the largest size that fits";
    // A third of the width would need a size near 10, so the floor wins and the text is left wider
    // than its room.
    EXPECT_EQ(painter->FittedSize(name, 30, full / 3), 21) << "never below 70 %";
}

// A text grown to the large size grows as far as its box holds it: wholly in a roomy box, to
// the standard size in a box that holds only that, and in between where the room ends there.
TEST_F(TextPainter, AGrownTextStaysInsideItsBox) {
    const std::string label = "倉庫へ";
    const std::string paragraph = "HPが51回復した。状態異常が全てなくなった。";
    const float lineSkip = static_cast<float>(TTF_FontLineSkip(fonts->At(30)));
    // Sizes may run from the standard 30 to the large 38, where text is about 1.27 times as wide.
    // The paragraph that fills two lines at 30 would need a third at 38, so it must stay at 30. In
    // the box of 0.6 widths two lines hold up to roughly 36, which is why that case accepts a
    // range and leaves the rest to the checks below.
    const struct {
        const char* why;
        std::string text;
        bool oneLine;
        SDL_FRect box;
        int atLeast, atMost;
    } cases[] = {
        {"a roomy label", label, true, {0, 0, 400, 80}, 38, 38},
        {"a label as wide as its standard size", label, true, {0, 0, Width(label, 30), 80}, 30, 30},
        {"a label as tall as its standard size", label, false, {0, 0, 400, 30}, 30, 30},
        {"two lines that fill their box", paragraph, false, {0, 0, Width(paragraph, 30) / 2 + 8, 2 * lineSkip}, 30, 30},
        {"a box wider than two lines need", paragraph, false, {0, 0, Width(paragraph, 30) * 0.6f, 2 * lineSkip + 20}, 30,
         38},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const int size = painter->GrownSize(c.text, 38, 30, c.oneLine, c.box);
        EXPECT_GE(size, c.atLeast);
        EXPECT_LE(size, c.atMost);
        const auto& lines = painter->Lines(c.text, size, static_cast<int>(c.box.w));
        for (const auto& line : lines) EXPECT_LE(Width(line, size), c.box.w);
        // A single line is not held to the line skip, which can exceed the font size: the box 30
        // high still counts as room for size 30.
        if (lines.size() > 1) {
            EXPECT_LE(static_cast<float>(lines.size() * TTF_FontLineSkip(fonts->At(size))), c.box.h);
        }
    }
}
