#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "services/AdNetwork.h"

namespace services::local {

// The advertising network, played on this device with our own house advertisements: the
// game's dungeon and monster pictures with a line of text. Like a remote network it answers
// a request after the load delay, fills only the given share of requests (a fixed sequence of
// draws, apart from the game's random generator) and fails while the device is offline.
// Full-screen advertisements are drawn under this service's node, above every screen.
class HouseAdNetwork : public platform::Component, public AdNetwork {
public:
    static constexpr float kInterstitialCloseDelay = 3;
    static constexpr float kRewardCountdown = 5;

    HouseAdNetwork(double fillRate, double loadDelay, std::string storePageUrl)
        : fillRate(fillRate), loadDelay(static_cast<float>(loadDelay)), storePageUrl(std::move(storePageUrl)) {}

    std::unique_ptr<Advertisement> CreateBanner(const std::string& unitId, platform::Node& view) override;
    std::unique_ptr<Advertisement> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<Advertisement> CreateRewarded(const std::string& unitId) override;

    // For the advertisements themselves.
    bool Fills();
    float LoadDelay() const { return loadDelay; }
    int NextCreative() { return creativeCount++; }
    const std::string& StorePageUrl() const { return storePageUrl; }

private:
    double fillRate;
    float loadDelay;
    std::string storePageUrl;
    uint32_t draws = 0x9e3779b9u;
    int creativeCount = 0;
};

}  // namespace services::local
