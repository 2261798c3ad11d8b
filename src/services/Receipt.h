#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace services {

// The store's receipt of a Google Play purchase: three JSON layers, the inner two carried as
// texts. `json` is kept byte for byte, since the signature is over exactly that text.
// Each FromJson gives nullopt and a reason for anything not of this shape.

struct JsonData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;
    int32_t purchaseState = 0;
    std::string purchaseToken;

    static std::optional<JsonData> FromJson(const std::string& text, std::string& error);
    std::string ToJson() const;
};

struct PayloadData {
    JsonData jsonData;
    std::string signature;
    std::string json;

    static std::optional<PayloadData> FromJson(const std::string& text, std::string& error);
    std::string ToJson() const;
};

struct GooglePurchase {
    PayloadData payloadData;
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    static std::optional<GooglePurchase> FromJson(const std::string& text, std::string& error);
    std::string ToJson() const;
};

}  // namespace services
