#pragma once

#include <string>

namespace services {

// What the title screen's support panel asks of the store.
class SupportPurchase {
public:
    virtual ~SupportPurchase() = default;
    virtual void BuyProductID(const std::string& productId) = 0;
    virtual void RestorePurchases() = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace services
