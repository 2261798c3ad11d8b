// The store receipt reader on any text: a receipt of the wrong shape gives a reason, never a
// crash. What reads is written back and must read again the same.
// Seeds: fuzz/corpus/receipt.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/Receipt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto purchase = services::GooglePurchase::FromJson(text, error);
    if (!purchase) return 0;
    std::string again;
    const auto reread = services::GooglePurchase::FromJson(purchase->ToJson(), again);
    if (!reread || reread->payloadData.json != purchase->payloadData.json) std::abort();
    return 0;
}
