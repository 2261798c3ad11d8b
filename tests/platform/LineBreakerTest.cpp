/*
 * Feeds short Japanese and Latin texts to a line breaker and compares the whole list of lines it
 * returns. The breaker gets its text widths from a function, here one that counts characters, so
 * each expected break can be checked by counting. The cases cover characters that may not start or
 * end a line, runs that stay whole, and the fallback of cutting when nothing else fits.
 */
#include <gtest/gtest.h>

#include <utf8.h>

#include "platform/LineBreaker.h"

using platform::LineBreaker;

namespace {

// Every character one unit wide, so the widths below count characters.
float CodePoints(std::string_view text) {
    // The unchecked count does no validation, so it relies on well-formed UTF-8.
    return static_cast<float>(utf8::unchecked::distance(text.begin(), text.end()));
}

struct BreakCase {
    const char* name;
    const char* text;
    // A line exactly as wide as the limit still fits: あいう stays whole at 3. In 価格1,000円 at 6,
    // adding the number would make 7, so it moves down with its 円 and fills 6.
    float width;
    std::vector<std::string> lines;
};

}  // namespace

TEST(LineBreaker, BreaksByJapaneseRules) {
    const std::vector<BreakCase> cases = {
        {"between any two kana", "あいうえお", 3, {"あいう", "えお"}},
        {"fits on one line", "あいう", 3, {"あいう"}},
        {"no width limit: only newlines break", "あいうえお", 0, {"あいうえお"}},
        {"a full stop never starts a line", "あいう。えお", 3, {"あい", "う。え", "お"}},
        {"a comma never starts a line", "あい、う", 2, {"あ", "い、", "う"}},
        {"closing bracket stays with its word", "あい「う」", 4, {"あい", "「う」"}},
        {"opening bracket never ends a line", "あい「うえ」", 3, {"あい", "「う", "え」"}},
        {"small kana stay with the kana before", "あきゃく", 2, {"あ", "きゃ", "く"}},
        {"long vowel mark stays with its kana", "アケーキ", 2, {"ア", "ケー", "キ"}},
        {"exclamation and question marks", "すごい！？", 4, {"すご", "い！？"}},
        {"digit runs stay whole", "HPが100回復", 4, {"HPが", "100回", "復"}},
        {"a number with a separator is one run", "価格1,000円", 6, {"価格", "1,000円"}},
        {"full-width digits stay whole", "あ１２３", 3, {"あ", "１２３"}},
        {"Latin words break at spaces, which are dropped", "hello big world", 9, {"hello big", "world"}},
        {"a word wider than the line is cut", "abcdefgh", 3, {"abc", "def", "gh"}},
        {"no allowed break at all still breaks", "「「「「", 2, {"「「", "「「"}},
        {"newline breaks", "あい\nう", 10, {"あい", "う"}},
        {"empty lines are kept", "あ\n\nい", 10, {"あ", "", "い"}},
        {"windows line ends", "あ\r\nい", 10, {"あ", "い"}},
        {"empty text is one empty line", "", 5, {""}},
        {"newline and wrapping together", "あいう\nえおかき", 2, {"あい", "う", "えお", "かき"}},
    };
    const LineBreaker breaker(CodePoints);
    for (const auto& c : cases) EXPECT_EQ(breaker.Break(c.text, c.width), c.lines) << c.name;
}

TEST(LineBreaker, InvalidBytesBecomeReplacementCharacters) {
    const LineBreaker breaker(CodePoints);
    // The byte 0xFF never occurs in UTF-8. It becomes one U+FFFD, and the letter before it is
    // kept.
    EXPECT_EQ(breaker.Break("a\xff", 10), std::vector<std::string>{"a\xEF\xBF\xBD"});
}
