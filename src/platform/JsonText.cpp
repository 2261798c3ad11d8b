#include "platform/JsonText.h"

#include <climits>
#include <string>

namespace platform {

namespace {

// Scans brackets the way the JSON lexer does (strings and their escapes skipped), so the
// depth is known before the parser builds anything.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

nlohmann::ordered_json ParseJsonText(std::string_view text) {
    if (NestsDeeperThan(text, kMaxJsonDepth))
        throw JsonTextError("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // parse_error, and out_of_range for a number too large for a double ("1e7777")
        throw JsonTextError(std::string("not valid JSON (") + e.what() + ")");
    }
}

std::optional<int> Int32Of(const nlohmann::ordered_json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned())
        return value.get<unsigned long long>() <= INT_MAX ? std::optional<int>(value.get<int>()) : std::nullopt;
    const long long number = value.get<long long>();
    if (number < INT_MIN || number > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace platform
