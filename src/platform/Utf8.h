#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The offset of the first byte that does not belong to well-formed UTF-8 (overlong forms,
// surrogates and code points past U+10FFFF included), or npos when the text is all UTF-8.
std::size_t FirstInvalidUtf8(std::string_view text);

}  // namespace platform
