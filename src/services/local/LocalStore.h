#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"
#include "content/GameSettings.h"
#include "services/Store.h"
#include "services/local/StoreSigningKey.h"

namespace services::local {

// The platform store, played on this device. A purchase opens our own confirmation panel
// (product, price, buy or cancel); buying hands the listener a Google Play receipt signed
// with the store's key. Like a real store it needs the network and answers a moment later.
class LocalStore : public platform::Component,
                   public Store,
                   public StoreController,
                   public ExtensionProvider,
                   public AppleExtensions {
public:
    static constexpr float kAnswerDelay = 0.5f;

    LocalStore(const content::BuildSettings& settings, StoreSigningKey key);
    void Awake() override;
    void OnDestroy() override;

    void Initialize(StoreListener& listener, const ConfigurationBuilder& builder) override;

    const Product* WithID(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Product& product) override;

    AppleExtensions& Apple() override { return *this; }
    // This store keeps no purchases to give back; it answers that the restore went through.
    void RestoreTransactions(std::function<void(bool)> onAnswer) override;

    // The confirmation panel's buttons ("purchaseConfirm", "purchaseCancel").
    void ConfirmPurchase();
    void CancelPurchase();
    // Delivers the last bought receipt once more, as a store does after an unconfirmed purchase.
    void ReplayLastPurchase();

    bool IsPanelOpen() const { return panel && panel.get()->activeSelf(); }

private:
    Product* FindProduct(const std::string& productId);
    void ShowPanel(const Product& product);
    std::optional<std::string> MakeReceipt(const Product& product, std::string& error) const;
    void Deliver(Product& product, std::string receipt);

    std::vector<content::BuildSettings::CatalogItem> catalog;
    std::string currency;
    std::string packageName;
    StoreSigningKey key;
    StoreListener* listener = nullptr;
    std::vector<Product> products;  // filled once at set-up, so pointers to them stay valid
    Product unavailable;            // stands for an id the store does not sell, in its failure
    std::string pendingProductId;   // the purchase waiting on the panel
    std::optional<std::pair<std::string, std::string>> lastPurchase;  // product id and receipt
    platform::NodeRef panel;
};

}  // namespace services::local
