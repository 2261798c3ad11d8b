#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace content {

// The kinds' tables of facts hold one row per enum value, found by the value as an index, so
// a row out of place would lend its facts to another value: each table asserts its order.
template <class Row, std::size_t N, class Enum>
constexpr bool RowsInEnumOrder(const std::array<Row, N>& rows, Enum Row::*key) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].*key) != i) return false;
    return true;
}

// The value whose row has exactly this text, or nothing.
template <class Row, std::size_t N, class Enum>
std::optional<Enum> FindByText(const std::array<Row, N>& rows, Enum Row::*key, std::string_view text) {
    for (const Row& row : rows)
        if (row.text == text) return row.*key;
    return std::nullopt;
}

}  // namespace content
