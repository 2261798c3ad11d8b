/*
 * Carries the support purchase from device login to receipt validation. Start logs in; success
 * saves the device id and fetches the catalogue, whose arrival sets up the store and schedules the
 * title screen. The store answers through OnInitialized, after which BuyProductID can start a
 * purchase and ProcessPurchase can pass its receipt to Validate. IsInitialized gates these steps
 * and needs the controller, the extension provider and the catalogue together. Login and catalogue
 * errors go to the ConnectionPanel, store and purchase errors to the title screen.
 */
#include "title/IAPExample.h"

#include <iostream>

#include "content/GameSettings.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "title/ConnectionPanel.h"
#include "title/DeviceId.h"
#include "services/Price.h"
#include "services/Receipt.h"
#include "title/TitleManager.h"

namespace title {

IAPExample* IAPExample::instanceIPA = nullptr;
services::StoreController* IAPExample::storeController = nullptr;

namespace {

// Searches the current screen anew at each call, so no pointer to a title screen is held across a
// screen change. Callers test for null, which means another screen is showing.
TitleManager* CurrentTitle(platform::Engine& engine) {
    return engine.ScreenRoot().GetComponentInChildren<TitleManager>();
}

}  // namespace

IAPExample::IAPExample(services::GameBackend& backend, services::Store& store, const content::BuildSettings& settings)
    : backend(backend), store(store), titleId(settings.backendTitleId), preferenceKey(settings.deviceIdPreferenceKey) {}

IAPExample::~IAPExample() { platform::ReleaseSingleInstance(instanceIPA, *this); }

void IAPExample::Awake() {
    // An instance that fails the claim stops here, so the state below is registered by the claimed
    // one alone. Start and OnDestroy make the same distinction by comparing instanceIPA with this.
    if (!platform::ClaimSingleInstance(instanceIPA, *this)) return;
    // The callback captures this, so OnDestroy has to unregister it before the object goes.
    engine().automation().RegisterState("IAPExample", [this] {
        nlohmann::ordered_json j;
        j["initialized"] = IsInitialized();
        j["products"] = builder.nonConsumableIds;
        return j;
    });
}

void IAPExample::Start() {
    if (instanceIPA != this) return;
    backend.SetTitleId(titleId);
    Login();
}

void IAPExample::OnDestroy() {
    if (instanceIPA != this) return;
    engine().automation().UnregisterState("IAPExample");
    // The controller is static and would outlive this object; clearing it keeps a later instance
    // from using it before its own store setup has answered.
    storeController = nullptr;
    platform::ReleaseSingleInstance(instanceIPA, *this);
}

// A stored value that is not a device id (edited, or of another type) is replaced by a new id
// at the next login rather than sent to the backend.
std::string IAPExample::CustomId() {
    auto stored = engine().preferences().GetString(preferenceKey);
    if (IsDeviceId(stored)) return stored;
    // Kept in a member because Login and then SaveCustomId both call this: the id saved must be
    // the one that was logged in with. If the random source gave nothing, the member stays empty
    // and the next call asks again.
    if (newCustomId.empty()) newCustomId = engine().Outside("device-id", [] { return NewDeviceId().value_or(""); });
    return newCustomId;
}

void IAPExample::Login() {
    const auto& preferences = engine().preferences();
    if (preferences.Unreadable()) {
        if (auto* panel = engine().ScreenRoot().GetComponentInChildren<ConnectionPanel>(true))
            panel->ShowFailure(preferences.File().filename().string() + ": " + preferences.Reason() + "\n" +
                               kPreferencesUnreadableText);
        // Nothing further is scheduled on this path: no login, catalogue request, store setup or
        // change to the title screen. The panel's message is what remains.
        return;
    }
    backend.LoginWithAndroidDeviceID(
        CustomId(), true,
        [this] {
            // Saved only once the backend has accepted the login. After a failed login a new id
            // stays in newCustomId, so another Login on this instance sends the same one.
            SaveCustomId();
            RefreshIAPItems();
        },
        [this](const services::BackendError& error) { ShowConnectionFailure(error); });
}

void IAPExample::SaveCustomId() {
    auto& preferences = engine().preferences();
    preferences.SetString(preferenceKey, CustomId());
    // A failed save is logged and nothing more; the caller goes on to fetch the catalogue.
    if (!preferences.Save()) std::cerr << "support purchase: the device id could not be saved in the preferences\n";
}

std::string IAPExample::TakePreferencesNotice() {
    if (preferencesNoticeTaken || engine().preferences().outcome() != platform::Preferences::Outcome::KeptAside) return {};
    // Set only when the message is really handed out, so calls that return an empty text do not
    // use it up.
    preferencesNoticeTaken = true;
    return kPreferencesKeptAsideText;
}

void IAPExample::RefreshIAPItems() {
    backend.GetCatalogItems(
        [this](std::vector<services::CatalogItem> items) {
            // Stored before InitializePurchasing, which reads it. An empty catalogue still counts
            // as present for IsInitialized, because the optional then holds an empty vector.
            Catalog = std::move(items);
            InitializePurchasing();
        },
        [this](const services::BackendError& error) { ShowConnectionFailure(error); });
}

void IAPExample::InitializePurchasing() {
    if (IsInitialized()) return;
    // Starts from an empty builder so that a repeated catalogue fetch does not append to the
    // former list: products A and B stay A, B instead of becoming A, B, A, B.
    builder = {};
    for (const auto& item : Catalog.value_or(std::vector<services::CatalogItem>{}))
        if (item.ItemClass == "NonConsumable") builder.nonConsumableIds.push_back(item.ItemId);
    store.Initialize(*this, builder);
    // The delay runs from the request and does not wait for the store's answer, so the title opens
    // even if the store setup fails.
    Invoke([this] { GoTitle(); }, kTitleDelay);
}

void IAPExample::GoTitle() { engine().LoadScreen("Title"); }

void IAPExample::ShowConnectionFailure(const services::BackendError& error) {
    if (auto* panel = engine().ScreenRoot().GetComponentInChildren<ConnectionPanel>(true))
        panel->ShowFailure(error.report + kConnectionFailedText);
}

void IAPExample::OnInitialized(services::StoreController& controller, services::ExtensionProvider& extensions) {
    // Both pointers are borrowed from the store, which must keep the objects alive while this
    // service uses them.
    storeController = &controller;
    extensionProvider = &extensions;
}

void IAPExample::OnInitializeFailed(services::InitializationFailureReason reason) {
    LogCreate(std::string(kInitializeFailedText) + services::NameOf(reason));
}

void IAPExample::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        LogCreate(kNotConnectedText);
        return;
    }
    storeController->InitiatePurchase(productId);
}

services::PurchaseProcessingResult IAPExample::ProcessPurchase(const services::PurchaseEventArgs& e) {
    if (!IsInitialized()) return services::PurchaseProcessingResult::Complete;
    // The order matters: the product is tested before its receipt is read, and Validate is reached
    // only with a product and a receipt that is not empty.
    if (!e.purchasedProduct)
        LogCreate(kUnknownProductText);
    else if (e.purchasedProduct->receipt.empty())
        LogCreate(kNoReceiptText);
    else
        Validate(*e.purchasedProduct, e.purchasedProduct->receipt);
    return services::PurchaseProcessingResult::Complete;
}

// A receipt that does not read is reported as a failed validation; nothing is sent then.
void IAPExample::Validate(const services::Product& product, const std::string& receipt) {
    std::string error;
    const auto purchase = services::GooglePurchase::FromJson(receipt, error);
    if (!purchase) {
        LogCreate(std::string(kValidationFailedText) + "the receipt does not read: " + error);
        return;
    }
    services::GooglePlayValidation request;
    request.CurrencyCode = product.metadata.isoCurrencyCode;
    // A price that cannot be turned into cents is sent as 0, so it does not hold back the
    // validation.
    request.PurchasePrice = services::CentsOf(product.metadata.localizedPrice).value_or(0);
    // Google Play signs the exact JSON text, so the receipt's payload goes on as text beside its
    // signature and is not rebuilt from parsed fields.
    request.ReceiptJson = purchase->payloadData.json;
    request.Signature = purchase->payloadData.signature;
    backend.ValidateGooglePlayPurchase(
        request, [this] { PurchasesComplite(); },
        [this](const services::BackendError& failure) {
            // A receipt the backend reports as used before is passed over silently: neither an
            // error nor the thank-you text appears.
            if (failure.ErrorMessage != kReceiptAlreadyUsed) LogCreate(kValidationFailedText + failure.report);
        });
}

void IAPExample::OnPurchaseFailed(const services::Product& product, services::PurchaseFailureReason reason) {
    LogCreate("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
              "', PurchaseFailureReason: " + services::NameOf(reason));
}

void IAPExample::RestorePurchases() {
    if (!IsInitialized()) {
        LogCreate(kRestoreNotInitializedText);
        return;
    }
    const auto platformName = engine().PlatformName();
    // Only these two platform names use the Apple extension; with any other name the request ends
    // in the report below.
    if (platformName == "iOS" || platformName == "Mac OS X") {
        extensionProvider->Apple().RestoreTransactions([this](bool result) {
            LogCreate(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                      ". If no further messages, no purchases available to restore.");
        });
        return;
    }
    LogCreate(kRestoreNotSupportedText + platformName);
}

void IAPExample::PurchasesComplite() {
    if (auto* title = CurrentTitle(engine())) title->CompliteOn();
}

void IAPExample::LogCreate(const std::string& t) {
    if (auto* title = CurrentTitle(engine())) title->ShowError(t);
}

}  // namespace title
