/*
 * Fills lines greedily: a paragraph becomes units (a word or a single character), each with its
 * measured width and a flag telling whether a line may end before it, and units are added until
 * the next one would pass maxWidth. Break cuts the text at newlines and gives each piece to
 * BreakParagraph, which gets its units from Units and passes a word wider than the line to
 * SplitOversizedUnit. Finished lines go into one shared vector, while the open line stays a list
 * of units so that its tail can still move to the next line.
 */
#include "platform/LineBreaker.h"

#include <utf8.h>

namespace platform {

namespace {

bool IsWordChar(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||  // accented Latin letters
           (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}

// "1,000", "3.5", "don't" and "re-roll" read as one word each.
bool JoinsWord(char32_t c) { return c == U'.' || c == U',' || c == U'\'' || c == U'-' || c == U'_'; }

std::u32string Decode(std::string_view text) {
    // The unchecked conversion below assumes valid UTF-8, so broken sequences are replaced first.
    const std::string valid = utf8::replace_invalid(std::string(text));
    std::u32string out;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

}  // namespace

bool LineBreaker::NeverStartsLine(char32_t c) {
    static constexpr std::u32string_view kClosing = U")]}）］｝〕〉》」』】〙〗〟’”｠»>＞";
    static constexpr std::u32string_view kPunctuation = U"、。，．！？ー・：；,.!?:;…‥々ゝゞヽヾ〜～";
    static constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ";
    return kClosing.find(c) != std::u32string_view::npos || kPunctuation.find(c) != std::u32string_view::npos ||
           kSmallKana.find(c) != std::u32string_view::npos;
}

bool LineBreaker::NeverEndsLine(char32_t c) {
    static constexpr std::u32string_view kOpening = U"([{（［｛〔〈《「『【〘〖〝‘“｟«<＜";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Yields at least one line: empty text gives one empty line, and "a\n" gives "a" and an empty
// line.
std::vector<std::string> LineBreaker::Break(std::string_view text, float maxWidth) const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        BreakParagraph(paragraph, maxWidth, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<LineBreaker::Unit> LineBreaker::Units(std::string_view paragraph) const {
    const std::u32string chars = Decode(paragraph);
    std::vector<Unit> units;
    for (std::size_t i = 0; i < chars.size();) {
        std::size_t end = i + 1;
        if (IsWordChar(chars[i])) {
            // A joining character is taken in only when a word character follows it, so "3.5,"
            // becomes the units "3.5" and ",".
            while (end < chars.size() &&
                   (IsWordChar(chars[end]) || (JoinsWord(chars[end]) && end + 1 < chars.size() && IsWordChar(chars[end + 1]))))
                ++end;
        }
        Unit unit;
        unit.text = Encode(std::u32string_view(chars).substr(i, end - i));
        unit.width = measure(unit.text);
        unit.space = chars[i] == U' ';
        // Both sides of the boundary have a say: the first character of this unit and the last one
        // of the unit before it.
        unit.breakBefore = i > 0 && !NeverStartsLine(chars[i]) && !NeverEndsLine(chars[i - 1]);
        units.push_back(std::move(unit));
        i = end;
    }
    return units;
}

void LineBreaker::BreakParagraph(std::string_view paragraph, float maxWidth, std::vector<std::string>& lines) const {
    if (maxWidth <= 0) {
        lines.emplace_back(paragraph);
        return;
    }
    std::vector<Unit> line;
    float lineWidth = 0;
    // Turns the first `count` units into a finished line without its trailing spaces. What remains
    // opens the next line, so its leading spaces go too and its width is summed afresh.
    auto emit = [&](std::size_t count) {
        std::size_t keep = count;
        while (keep > 0 && line[keep - 1].space) --keep;
        std::string text;
        for (std::size_t i = 0; i < keep; ++i) text += line[i].text;
        lines.push_back(std::move(text));
        line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(count));
        while (!line.empty() && line.front().space) line.erase(line.begin());
        lineWidth = 0;
        for (auto& u : line) lineWidth += u.width;
    };

    for (Unit& unit : Units(paragraph)) {
        if (!line.empty() && lineWidth + unit.width > maxWidth) {
            // A space that no longer fits ends the line and is dropped, so it never indents the
            // next one.
            if (unit.space) {
                emit(line.size());
                continue;
            }
            std::size_t at = line.size();
            // With four characters 10 wide and a limit of 30, "かきく。" overflows at "。", which may
            // not start a line. The search stops at "く" (k = 2), giving "かき" and then "く。".
            if (!unit.breakBefore) {
                // Carry the tail after the last allowed break over with this unit; with no
                // allowed break anywhere, the line breaks here anyway rather than overflow.
                std::size_t k = line.size() - 1;
                while (k > 0 && !line[k].breakBefore) --k;
                if (k > 0) at = k;
            }
            emit(at);
        }
        // The size is in bytes, so a single multibyte character can get here too; it comes back
        // whole as the last piece.
        if (line.empty() && unit.width > maxWidth && unit.text.size() > 1) {
            std::string rest;
            float restWidth = 0;
            SplitOversizedUnit(unit, maxWidth, lines, rest, restWidth);
            line.push_back({rest, restWidth, false, unit.breakBefore});
            lineWidth = restWidth;
            continue;
        }
        line.push_back(unit);
        lineWidth += unit.width;
    }
    // Runs even with nothing left over, which is how an empty paragraph keeps its blank line.
    emit(line.size());
}

// A word wider than the whole line is cut between letters; the last piece starts the next line.
void LineBreaker::SplitOversizedUnit(const Unit& unit, float maxWidth, std::vector<std::string>& lines,
                                     std::string& piece, float& pieceWidth) const {
    piece.clear();
    for (char32_t c : Decode(unit.text)) {
        const std::string next = piece + Encode(std::u32string_view(&c, 1));
        const float nextWidth = measure(next);
        // A piece takes at least one character, however wide, so no empty line is produced. With
        // letters 10 wide and a limit of 25, "abcde" pushes "ab" and "cd" and leaves "e" in
        // `piece` for the caller.
        if (!piece.empty() && nextWidth > maxWidth) {
            lines.push_back(piece);
            piece = Encode(std::u32string_view(&c, 1));
            pieceWidth = measure(piece);
        } else {
            piece = next;
            pieceWidth = nextWidth;
        }
    }
}

}  // namespace platform
