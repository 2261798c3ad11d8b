#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace services {

// The validation request's price: the store's local price × 100, truncated to an unsigned
// integer. The price stays a decimal text until here and is converted digit by digit, so
// "0.29" sends 29 (in binary floating point 0.29 × 100 is 28.999… and would send 28).
// Nullopt for a text that is not a plain non-negative decimal or does not fit.
std::optional<uint32_t> CentsOf(const std::string& decimalPrice);

}  // namespace services
