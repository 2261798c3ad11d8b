#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Breaks text into lines that fit a width, by the rules of Japanese typesetting: a line may
// end between any two characters, except that closing brackets, 、。，．！？ー and small kana
// never start a line and opening brackets never end one. Latin words and digit runs stay
// whole unless a single one is wider than the line. "\n" always breaks.
class LineBreaker {
public:
    // The width of a piece of text, in the same units as the width to fill.
    using Measure = std::function<float(std::string_view)>;

    explicit LineBreaker(Measure measure) : measure(std::move(measure)) {}

    // A width of zero or less means "no limit": only "\n" breaks.
    std::vector<std::string> Break(std::string_view text, float maxWidth) const;

    static bool NeverStartsLine(char32_t c);
    static bool NeverEndsLine(char32_t c);

private:
    struct Unit {
        std::string text;
        float width = 0;
        bool space = false;       // an ASCII space: a break opportunity, dropped at line ends
        bool breakBefore = true;  // whether a line may end just before this unit
    };

    std::vector<Unit> Units(std::string_view paragraph) const;
    void BreakParagraph(std::string_view paragraph, float maxWidth, std::vector<std::string>& lines) const;
    void SplitOversizedUnit(const Unit& unit, float maxWidth, std::vector<std::string>& lines, std::string& line,
                            float& lineWidth) const;

    Measure measure;
};

}  // namespace platform
