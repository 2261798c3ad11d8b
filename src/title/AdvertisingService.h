#pragma once

#include "platform/Component.h"
#include "title/Advertising.h"

namespace platform {
class Node;
}

namespace title {

// The long-lived advertising service. This build has no advertising network, so nothing is
// ever loaded: every show request returns at once and the caller carries on.
class AdvertisingService : public platform::Component, public Advertising {
public:
    static AdvertisingService* instance;

    ~AdvertisingService() override;
    void Awake() override;
    void OnDestroy() override;

    void interstitialShow() override;
    void ShowReward() override;
    bool IsInterstitialLoaded() const override { return false; }
    bool IsRewardLoaded() const override { return false; }

    // The banner; none in this build. The story screen hides it when there is one.
    platform::Node* bannerView = nullptr;
    int interstitialRequests = 0;  // shows asked for, for scripts and tests
};

}  // namespace title
