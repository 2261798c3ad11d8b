/*
 * Reads and writes the nested purchase receipt. GooglePurchase::FromJson parses the outer object
 * and hands its Payload text to PayloadData::FromJson, which hands its json text to
 * JsonData::FromJson. A failure at any depth ends the whole reading, and the reason names the
 * layer where it arose. Both the carried texts and their parsed forms are kept, but ToJson writes
 * the texts, so a change to payloadData or jsonData alone does not reach the output.
 */
#include "services/Receipt.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace services {

namespace {

using Json = nlohmann::ordered_json;

// A receipt is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxReceiptBytes = 64 * 1024;

std::optional<Json> ParseObject(const std::string& text, const char* layer, std::string& error) {
    // Checked before parsing, so the size of the text bounds the parser's work. Each layer is
    // measured anew.
    if (text.size() > kMaxReceiptBytes) {
        error = std::string(layer) + " is too long";
        return std::nullopt;
    }
    // Starts as null and stays so when the parser throws; malformed text and valid non-objects
    // such as "[1]" thus end in the same refusal below.
    Json parsed;
    try {
        parsed = platform::ParseJsonText(text);
    } catch (const platform::JsonTextError&) {
    }
    if (!parsed.is_object()) {
        error = std::string(layer) + " is not a JSON object";
        return std::nullopt;
    }
    return parsed;
}

// On failure `out` keeps its value and the reason reads like "Payload.signature is not a text". An
// empty text passes.
bool TextMember(const Json& object, const char* key, const char* layer, std::string& out, std::string& error) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        error = std::string(layer) + "." + key + " is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

template <class Int>
bool IntegerMember(const Json& object, const char* key, const char* layer, Int& out, std::string& error) {
    auto it = object.find(key);
    // The library keeps unsigned and signed numbers apart, and is_number_integer is true for both,
    // so each is compared in its own type. 5000000000 fits the 64-bit purchaseTime but not the
    // 32-bit purchaseState; 1.0 is a floating-point number and is refused.
    const bool fits = it != object.end() &&
                      ((it->is_number_unsigned() && it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<Int>::max())) ||
                       (it->is_number_integer() && !it->is_number_unsigned() && it->get<int64_t>() >= std::numeric_limits<Int>::min() &&
                        it->get<int64_t>() <= std::numeric_limits<Int>::max()));
    if (!fits) {
        error = std::string(layer) + "." + key + " is not a whole number in range";
        return false;
    }
    // Loses nothing, since an unsigned value has already been held to the maximum of Int.
    out = static_cast<Int>(it->is_number_unsigned() ? static_cast<int64_t>(it->get<uint64_t>()) : it->get<int64_t>());
    return true;
}

}  // namespace

std::optional<JsonData> JsonData::FromJson(const std::string& text, std::string& error) {
    auto object = ParseObject(text, "json", error);
    if (!object) return std::nullopt;
    JsonData data;
    // The chain stops at the first bad member, so the reason names that one. Members not listed
    // here are ignored.
    if (!TextMember(*object, "orderId", "json", data.orderId, error) ||
        !TextMember(*object, "packageName", "json", data.packageName, error) ||
        !TextMember(*object, "productId", "json", data.productId, error) ||
        !IntegerMember(*object, "purchaseTime", "json", data.purchaseTime, error) ||
        !IntegerMember(*object, "purchaseState", "json", data.purchaseState, error) ||
        !TextMember(*object, "purchaseToken", "json", data.purchaseToken, error))
        return std::nullopt;
    return data;
}

std::string JsonData::ToJson() const {
    // An ordered object writes its members in the order they are assigned, so these lines fix the
    // order in the text.
    Json j;
    j["orderId"] = orderId;
    j["packageName"] = packageName;
    j["productId"] = productId;
    j["purchaseTime"] = purchaseTime;
    j["purchaseState"] = purchaseState;
    j["purchaseToken"] = purchaseToken;
    return j.dump();
}

std::optional<PayloadData> PayloadData::FromJson(const std::string& text, std::string& error) {
    auto object = ParseObject(text, "Payload", error);
    if (!object) return std::nullopt;
    PayloadData payload;
    if (!TextMember(*object, "json", "Payload", payload.json, error) ||
        !TextMember(*object, "signature", "Payload", payload.signature, error))
        return std::nullopt;
    // Parses a copy of the content into jsonData; payload.json itself stays as received.
    auto inner = JsonData::FromJson(payload.json, error);
    if (!inner) return std::nullopt;
    payload.jsonData = std::move(*inner);
    return payload;
}

std::string PayloadData::ToJson() const {
    Json j;
    // The received text goes out, not jsonData.ToJson(): a rebuilt text could differ in spacing or
    // members, and the signature would no longer match it.
    j["json"] = json;
    j["signature"] = signature;
    return j.dump();
}

std::optional<GooglePurchase> GooglePurchase::FromJson(const std::string& text, std::string& error) {
    auto object = ParseObject(text, "receipt", error);
    if (!object) return std::nullopt;
    GooglePurchase purchase;
    if (!TextMember(*object, "Store", "receipt", purchase.Store, error) ||
        !TextMember(*object, "TransactionID", "receipt", purchase.TransactionID, error) ||
        !TextMember(*object, "Payload", "receipt", purchase.Payload, error))
        return std::nullopt;
    auto payload = PayloadData::FromJson(purchase.Payload, error);
    if (!payload) return std::nullopt;
    purchase.payloadData = std::move(*payload);
    return purchase;
}

std::string GooglePurchase::ToJson() const {
    Json j;
    j["Store"] = Store;
    j["TransactionID"] = TransactionID;
    // Carried as a text inside the object, so dump escapes its quotes and FromJson gets the same
    // text back.
    j["Payload"] = Payload;
    return j.dump();
}

}  // namespace services
