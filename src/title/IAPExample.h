#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "services/GameBackend.h"
#include "services/Store.h"
#include "services/SupportPurchase.h"

namespace content {
struct BuildSettings;
}

namespace title {

// The support-purchase service. At start it logs in to the game backend with the device id,
// fetches the catalogue, sets up the store with its non-consumable products and opens the
// title screen 2 s later. It buys on request, has every receipt validated by the backend and
// reports each error on the title screen; a failed connection stays on the first screen.
class IAPExample : public platform::Component, public services::SupportPurchase, public services::StoreListener {
public:
    static constexpr float kTitleDelay = 2.0f;
    static constexpr const char* kConnectionFailedText =
        "\n接続に失敗しました\nインターネットに接続された状態で\nアプリを再起動してください";
    // The device id lives in the preferences; while they are there but do not read, no new id
    // (a second account) is taken.
    static constexpr const char* kPreferencesUnreadableText =
        "端末の設定ファイルが読み込めません。\n設定と端末IDを守るため、\n新しく作り直さずに待っています。\n"
        "ファイルを読めるようにしてから\n再試行してください。";
    static constexpr const char* kPreferencesKeptAsideText =
        "端末の設定が読み込めなかったため、\n初期設定に戻しました。\n読み込めなかったファイルは\n別の名前で保管してあります。";
    static constexpr const char* kNotConnectedText =
        "インターネットに接続されていません。\nストア情報を取得する為にインターネットに接続された状態でアプリを再起動してください。";
    static constexpr const char* kInitializeFailedText = "OnInitializeFailed InitializationFailureReason:";
    static constexpr const char* kUnknownProductText = "Attempted to process purchase with unknown product. Ignoring";
    static constexpr const char* kNoReceiptText = "Attempted to process purchase with no receipt: ignoring";
    static constexpr const char* kValidationFailedText = "Validation failed: ";
    static constexpr const char* kReceiptAlreadyUsed = "Receipt already used";
    static constexpr const char* kRestoreNotInitializedText = "RestorePurchases FAIL. Not initialized.";
    static constexpr const char* kRestoreNotSupportedText = "RestorePurchases FAIL. Not supported on this platform. Current = ";

    static IAPExample* instanceIPA;
    static services::StoreController* storeController;

    IAPExample(services::GameBackend& backend, services::Store& store, const content::BuildSettings& settings);
    ~IAPExample() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The device id in the preferences; for the first login a new one, made once.
    std::string CustomId();
    void Login();
    void SaveCustomId();
    // Once: the message for preferences whose text did not read and were started anew.
    std::string TakePreferencesNotice();
    void RefreshIAPItems();
    void InitializePurchasing();
    void GoTitle();

    void BuyProductID(const std::string& productId) override;
    void RestorePurchases() override;
    bool IsInitialized() const override { return storeController && extensionProvider && Catalog; }

    void OnInitialized(services::StoreController& controller, services::ExtensionProvider& extensions) override;
    void OnInitializeFailed(services::InitializationFailureReason reason) override;
    services::PurchaseProcessingResult ProcessPurchase(const services::PurchaseEventArgs& e) override;
    void OnPurchaseFailed(const services::Product& product, services::PurchaseFailureReason reason) override;

    // Shows the thank-you text on the title screen, if it is the current screen.
    void PurchasesComplite();
    // Shows a report on the title screen, if it is the current screen; dropped otherwise.
    void LogCreate(const std::string& t);

    std::optional<std::vector<services::CatalogItem>> Catalog;
    services::ConfigurationBuilder builder;
    services::ExtensionProvider* extensionProvider = nullptr;

private:
    void ShowConnectionFailure(const services::BackendError& error);
    void Validate(const services::Product& product, const std::string& receipt);

    services::GameBackend& backend;
    services::Store& store;
    std::string titleId;
    std::string preferenceKey;
    std::string newCustomId;  // made for a first login, saved after it
    bool preferencesNoticeTaken = false;
};

}  // namespace title
