/*
 * Keeps one banner, one interstitial and one rewarded advertisement in stock for the screens.
 * Start requests all three; afterwards the network's events drive the service, as a closed
 * advertisement leads to a new request and a failed interstitial starts a timed wait. The event
 * handlers, the automation entries and the wait all use the object through `this`. Each lifecycle
 * method compares `instance` with itself first, so a duplicate component stays idle.
 */
#include "services/AdvertisingService.h"

#include "content/GameSettings.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"

namespace services {

AdvertisingService* AdvertisingService::instance = nullptr;

AdvertisingService::~AdvertisingService() { platform::ReleaseSingleInstance(instance, *this); }

void AdvertisingService::Awake() {
    // A duplicate leaves here with bannerView still null and nothing registered.
    if (!platform::ClaimSingleInstance(instance, *this)) return;
    // Half its own height above -640, the strip rests on the lower edge of the 1280-high canvas.
    bannerView = &node().AddChild("bannerView", {0, -640 + kBannerHeight / 2}, {720, kBannerHeight});
    engine().automation().RegisterState("AdvertisingService", [this] {
        nlohmann::ordered_json j;
        // The banner is null until Start has run.
        j["bannerLoaded"] = banner && banner->IsLoaded();
        j["bannerShown"] = bannerView->activeSelf();
        j["interstitialLoaded"] = IsInterstitialLoaded();
        j["rewardedLoaded"] = IsRewardLoaded();
        j["interstitialRequests"] = interstitialRequests;
        j["rewardedRequests"] = rewardedRequests;
        j["interstitialShows"] = interstitialShows;
        j["reconnecting"] = reconnecting;
        return j;
    });
    engine().automation().RegisterOperation("AdvertisingService.interstitialShow", [this] { interstitialShow(); });
    engine().automation().RegisterOperation("AdvertisingService.ShowReward", [this] { ShowReward(); });
}

// Set-up, in the start-up order: rewarded, interstitial, then the banner.
void AdvertisingService::Start() {
    if (instance != this) return;
    RequestRewarded();
    RequestInterstitial();
    RequestBanner();
}

// A banner hidden by the story screen comes back on the next screen.
void AdvertisingService::Update(float) {
    // `screen` starts empty, so the first named screen counts as a change too. A strip hidden
    // later stays hidden until the name changes again.
    if (instance != this || engine().CurrentScreen() == screen) return;
    screen = engine().CurrentScreen();
    bannerView->SetActive(true);
}

// True exactly while Update has a screen change to take in; storing the name there ends the
// request for frames.
bool AdvertisingService::NeedsFrames() const { return instance == this && engine().CurrentScreen() != screen; }

void AdvertisingService::OnDestroy() {
    // A duplicate must not remove the live service's entries, which bear the same names.
    if (instance != this) return;
    auto& automation = engine().automation();
    automation.UnregisterState("AdvertisingService");
    automation.UnregisterOperation("AdvertisingService.interstitialShow");
    automation.UnregisterOperation("AdvertisingService.ShowReward");
    platform::ReleaseSingleInstance(instance, *this);
}

void AdvertisingService::RequestRewarded() {
    ++rewardedRequests;
    rewardedAd = network.CreateRewarded(content::GameSettings::Current().build.advertising.rewardedUnitId);
    // Handlers are set before LoadAd, so no answer can arrive without one.
    rewardedAd->events.OnUserEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardedAd->events.OnAdClosed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->LoadAd(AdRequest{});
}

void AdvertisingService::RequestInterstitial() {
    ++interstitialRequests;
    // After a close or a failure the old advertisement goes before its successor is made;
    // otherwise the assignment below destroys it afterwards.
    if (is_close_interstitial) interstitial.reset();
    interstitial = network.CreateInterstitial(content::GameSettings::Current().build.advertising.interstitialUnitId);
    request = AdRequest{};
    interstitial->events.OnAdClosed = [this] { HandleOnAdClosed(); };
    interstitial->events.OnAdFailedToLoad = [this](const std::string&) { HandleOnAdFailedToLoad(); };
    interstitial->LoadAd(request);
    is_close_interstitial = false;
}

void AdvertisingService::RequestBanner() {
    banner = network.CreateBanner(content::GameSettings::Current().build.advertising.bannerUnitId, *bannerView);
    banner->LoadAd(AdRequest{});
}

void AdvertisingService::interstitialShow() {
    if (!IsInterstitialLoaded()) return;
    ++interstitialShows;
    interstitial->Show();
}

void AdvertisingService::ShowReward() {
    if (IsRewardLoaded()) rewardedAd->Show();
}

// Runs inside the closing advertisement's own event and destroys that advertisement, so the caller
// must not touch its members afterwards.
void AdvertisingService::HandleOnAdClosed() {
    is_close_interstitial = true;
    RequestInterstitial();
}

void AdvertisingService::HandleOnAdFailedToLoad() {
    is_close_interstitial = true;
    // One wait serves all failures that arrive while it runs.
    if (reconnecting) return;
    reconnecting = true;
    StartSequence(ReconnectWait());
}

platform::Sequence AdvertisingService::ReconnectWait() {
    // The wait comes before the test: a failure while online is retried after 30 seconds, and a
    // device still offline then is asked again at 60.
    do co_await platform::Wait(kReconnectWait);
    while (!engine().network().IsOnline());
    // Cleared before the requests, so that a new failure can start the next wait.
    reconnecting = false;
    RequestInterstitial();
    RequestRewarded();
}

void AdvertisingService::HandleRewardedAdClosed() {
    // Reached with or without a reward; an advertisement that is still loaded is kept.
    if (!IsRewardLoaded()) RequestRewarded();
}

// The item shop, if it is on the current screen, grants its deck slot; elsewhere nothing.
void AdvertisingService::HandleUserEarnedReward() {
    if (auto* shop = engine().ScreenRoot().GetComponentInChildren<RewardReceiver>()) shop->GetDeckSlot();
}

}  // namespace services
