#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "services/GameBackend.h"
#include "content/GameSettings.h"
#include "services/local/StoreSigningKey.h"

namespace services::local {

// The game backend, played on this device: accounts by custom id, the default catalogue from
// the settings, and Google Play receipt validation against the local store's public key, with
// every used purchase token kept (hashed) in a ledger so a receipt counts once, even after a
// restart.
// It stands for a remote service: it answers a moment later and only while the network is up.
class LocalGameBackend : public platform::Component, public GameBackend {
public:
    static constexpr float kAnswerDelay = 0.1f;
    static constexpr const char* kReceiptAlreadyUsed = "Receipt already used";

    LocalGameBackend(const content::BuildSettings& settings, std::filesystem::path folder, StoreSigningKey storeKey);

    void SetTitleId(const std::string& titleId) override { this->titleId = titleId; }
    void LoginWithAndroidDeviceID(const std::string& deviceId, bool createAccount, std::function<void()> onSuccess,
                                  OnError onError) override;
    void GetCatalogItems(std::function<void(std::vector<CatalogItem>)> onSuccess, OnError onError) override;
    void ValidateGooglePlayPurchase(const GooglePlayValidation& request, std::function<void()> onSuccess,
                                    OnError onError) override;

    // The checks of a validation request; empty when it passes (the token is then recorded).
    std::string Validate(const GooglePlayValidation& request);

private:
    // Runs `answer` after the delay; offline, or before a login when one is needed, it fails.
    void Answer(const char* call, bool needsLogin, std::function<std::string()> answer, OnError onError);

    std::vector<content::BuildSettings::CatalogItem> catalog;
    std::string currency;
    std::string packageName;
    std::filesystem::path folder;
    StoreSigningKey storeKey;
    std::string titleId;
    bool loggedIn = false;
};

}  // namespace services::local
