#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "services/AdNetwork.h"
#include "services/Advertising.h"
#include "ui/Theme.h"

namespace platform {
class Node;
}

namespace services {

// The long-lived advertising service: a banner at the bottom of every screen, an interstitial
// for the quick return to the base camp and a rewarded advertisement for the item shop. Each
// used-up advertisement is replaced at once; a failed interstitial waits for the network and
// then requests both kinds again.
class AdvertisingService : public platform::Component, public Advertising {
public:
    static constexpr float kReconnectWait = 30;
    // An adaptive banner's height on the canvas: the room every screen leaves at the bottom.
    static constexpr float kBannerHeight = ui::theme::kBannerHeight;

    static AdvertisingService* instance;

    explicit AdvertisingService(AdNetwork& network) : network(network) {}
    ~AdvertisingService() override;
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    bool NeedsFrames() const override;
    void OnDestroy() override;

    void interstitialShow() override;
    void ShowReward() override;
    bool IsInterstitialLoaded() const override { return interstitial && interstitial->IsLoaded(); }
    bool IsRewardLoaded() const override { return rewardedAd && rewardedAd->IsLoaded(); }

    // The banner's strip; the story screen hides it, and the next screen shows it again.
    platform::Node* bannerView = nullptr;
    std::unique_ptr<Advertisement> rewardedAd;
    std::unique_ptr<Advertisement> interstitial;
    AdRequest request;
    bool is_close_interstitial = false;

    // Counted for scripts and tests.
    int interstitialRequests = 0;
    int rewardedRequests = 0;
    int interstitialShows = 0;

private:
    void RequestRewarded();
    void RequestInterstitial();
    void RequestBanner();
    void HandleOnAdClosed();
    void HandleOnAdFailedToLoad();
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();
    platform::Sequence ReconnectWait();

    AdNetwork& network;
    std::unique_ptr<Advertisement> banner;
    std::string screen;  // the screen the banner was last shown on
    bool reconnecting = false;
};

}  // namespace services
