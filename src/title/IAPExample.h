#pragma once

#include <string>

#include "platform/Component.h"
#include "title/SupportPurchase.h"

namespace title {

// The support-purchase service. This build has no store, so it never becomes initialized and
// every request is answered with the store's own "not available" report on the title screen.
class IAPExample : public platform::Component, public SupportPurchase {
public:
    static constexpr const char* kNotConnectedText =
        "インターネットに接続されていません。\nストア情報を取得する為にインターネットに接続された状態でアプリを再起動してください。";
    static constexpr const char* kRestoreNotInitializedText = "RestorePurchases FAIL. Not initialized.";

    static IAPExample* instanceIPA;

    ~IAPExample() override;
    void Awake() override;
    void OnDestroy() override;

    void BuyProductID(const std::string& productId) override;
    void RestorePurchases() override;
    bool IsInitialized() const override { return false; }

    // Shows the thank-you text on the title screen, if it is the current screen.
    void PurchasesComplite();
    // Shows a report on the title screen, if it is the current screen; dropped otherwise.
    void LogCreate(const std::string& t);
};

}  // namespace title
