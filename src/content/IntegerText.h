#pragma once

#include <optional>
#include <string_view>

namespace content {

// Decimal integers as the tables write them: surrounding white space and one leading sign
// are accepted ("  -3 ", "+7"); anything else, an empty text, or a value outside 32 bits is not.
std::optional<int> ParseInteger(std::string_view text);

// The same, throwing FieldError with the given column and a message quoting the text.
int ParseIntegerField(std::string_view text, int column = -1);

}  // namespace content
