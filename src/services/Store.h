#pragma once

#include <functional>
#include <string>
#include <vector>

namespace services {

// What the support purchase asks of the platform store, in the shape of a phone's in-app
// purchase package: set up with the products, buy one, confirm it, restore on Apple platforms.

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
const char* NameOf(InitializationFailureReason reason);
const char* NameOf(PurchaseFailureReason reason);

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedPrice;  // a decimal text, e.g. "1.99"
    std::string isoCurrencyCode;
};

struct Product {
    std::string storeSpecificId;
    ProductMetadata metadata;
    std::string receipt;  // empty until bought
};

struct PurchaseEventArgs {
    const Product* purchasedProduct = nullptr;
};

enum class PurchaseProcessingResult { Complete, Pending };

class StoreController {
public:
    virtual ~StoreController() = default;
    virtual const Product* WithID(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class AppleExtensions {
public:
    virtual ~AppleExtensions() = default;
    virtual void RestoreTransactions(std::function<void(bool)> onAnswer) = 0;
};

class ExtensionProvider {
public:
    virtual ~ExtensionProvider() = default;
    virtual AppleExtensions& Apple() = 0;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& e) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

// The store configuration: the standard module plus one non-consumable product per id.
struct ConfigurationBuilder {
    std::vector<std::string> nonConsumableIds;
};

class Store {
public:
    virtual ~Store() = default;
    virtual void Initialize(StoreListener& listener, const ConfigurationBuilder& builder) = 0;
};

}  // namespace services
