/*
 * Stands in for an advertising network: it counts interstitial requests and reports that nothing
 * is loaded. The instance that claims the static pointer also publishes these figures as an
 * automation state.
 */
#include "title/AdvertisingService.h"

#include "platform/Engine.h"
#include "platform/SingleInstance.h"

namespace title {

AdvertisingService* AdvertisingService::instance = nullptr;

AdvertisingService::~AdvertisingService() { platform::ReleaseSingleInstance(instance, *this); }

void AdvertisingService::Awake() {
    // When the claim fails, this object registers nothing.
    if (!platform::ClaimSingleInstance(instance, *this)) return;
    engine().automation().RegisterState("AdvertisingService", [this] {
        nlohmann::ordered_json j;
        j["interstitialLoaded"] = IsInterstitialLoaded();
        j["interstitialRequests"] = interstitialRequests;
        return j;
    });
}

void AdvertisingService::OnDestroy() {
    // An object that does not hold the claim must not unregister the state of the one that does.
    if (instance != this) return;
    engine().automation().UnregisterState("AdvertisingService");
    platform::ReleaseSingleInstance(instance, *this);
}

// Nothing is ever loaded here, so the caller's screen change goes on without an advertisement.
void AdvertisingService::interstitialShow() { ++interstitialRequests; }

void AdvertisingService::ShowReward() {}

}  // namespace title
