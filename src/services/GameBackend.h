#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace services {

// What the support purchase asks of the game backend. Answers arrive later, on the main
// thread, through exactly one of the two callbacks.
struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
};

struct BackendError {
    std::string ErrorMessage;  // short, e.g. "Receipt already used"
    std::string report;        // the whole report for the player's screenshot
};

struct GooglePlayValidation {
    std::string CurrencyCode;
    uint32_t PurchasePrice = 0;  // the local price × 100
    std::string ReceiptJson;     // the receipt's inner "json" text, exactly as signed
    std::string Signature;
};

class GameBackend {
public:
    using OnError = std::function<void(const BackendError&)>;

    virtual ~GameBackend() = default;
    virtual void SetTitleId(const std::string& titleId) = 0;
    virtual void LoginWithAndroidDeviceID(const std::string& deviceId, bool createAccount, std::function<void()> onSuccess,
                                          OnError onError) = 0;
    virtual void GetCatalogItems(std::function<void(std::vector<CatalogItem>)> onSuccess, OnError onError) = 0;
    virtual void ValidateGooglePlayPurchase(const GooglePlayValidation& request, std::function<void()> onSuccess,
                                            OnError onError) = 0;
};

}  // namespace services
