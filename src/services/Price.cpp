/*
 * Turns a price text into hundredths in one pass, whole part first, then the fraction, counting in
 * 64 bits so that a value too large is seen before it is narrowed.
 */
#include "services/Price.h"

namespace services {

std::optional<uint32_t> CentsOf(const std::string& decimalPrice) {
    uint64_t cents = 0;
    std::size_t i = 0;
    std::size_t wholeDigits = 0;
    for (; i < decimalPrice.size() && decimalPrice[i] >= '0' && decimalPrice[i] <= '9'; ++i, ++wholeDigits) {
        cents = cents * 10 + static_cast<uint64_t>(decimalPrice[i] - '0');
        // Tested at each digit, so a long text cannot wrap the 64 bits.
        if (cents > UINT32_MAX) return std::nullopt;
    }
    if (wholeDigits == 0) return std::nullopt;
    int fractionDigits = 0;
    if (i < decimalPrice.size()) {
        // Refuses "1,5" and "1." alike.
        if (decimalPrice[i++] != '.' || i == decimalPrice.size()) return std::nullopt;
        for (; i < decimalPrice.size(); ++i) {
            const char c = decimalPrice[i];
            if (c < '0' || c > '9') return std::nullopt;
            if (fractionDigits < 2) cents = cents * 10 + static_cast<uint64_t>(c - '0');  // further digits truncate
            ++fractionDigits;
        }
    }
    // Pads a short fraction: "1.5" holds 15 here and becomes 150; "2" becomes 200.
    for (; fractionDigits < 2; ++fractionDigits) cents *= 10;
    if (cents > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(cents);
}

}  // namespace services
