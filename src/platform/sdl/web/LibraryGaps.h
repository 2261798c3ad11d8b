#pragma once

// What the web compiler's C++ library (an older libc++) lacks next to the desktop's
// libstdc++. The web build includes this header in every file, so code written and tested
// on the desktop builds there unchanged. LibraryGaps.cpp fills the C library's gaps.

// Headers that libstdc++ brings in through others, so desktop code may leave them out.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

// std::from_chars for decimals (it has integers only), with the standard contract: no
// leading spaces or '+', nothing consumed and errc::invalid_argument when no number starts
// at `first`, errc::result_out_of_range (value untouched) when it does not fit.
namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || std::isspace(static_cast<unsigned char>(*digits)) || *digits == '+')
        return {first, errc::invalid_argument};
    // strtod would read "0x1p3" as hexadecimal; from_chars reads the "0" and stops.
    std::string text(first, last);
    if (last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        text.resize(static_cast<size_t>(digits - first) + 1);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
    double wide = 0;
    auto result = from_chars(first, last, wide, format);
    if (result.ec == errc{}) value = static_cast<float>(wide);
    return result;
}

}  // namespace std
