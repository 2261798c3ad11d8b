/*
 * Turns a table's text into a 32-bit integer by trimming it, taking off one sign and parsing the
 * remaining digits.
 */
#include "content/IntegerText.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "content/FieldError.h"

namespace content {

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<int> ParseInteger(std::string_view text) {
    std::string_view digits = Trim(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // from_chars would take its own '-', so reject a second sign here.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    // Held in 64 bits because the sign is applied later: "-2147483648" has a magnitude one above
    // the largest 32-bit integer.
    std::int64_t magnitude = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // Stopping before the end refuses "12a", and the error code refuses digits too many for 64
    // bits.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

int ParseIntegerField(std::string_view text, int column) {
    if (auto value = ParseInteger(text)) return *value;
    throw FieldError("\"" + std::string(text) + "\" is not a number", column);
}

}  // namespace content
