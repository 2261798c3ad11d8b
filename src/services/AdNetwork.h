#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Node;
}

namespace services {

// What the advertising service asks of a phone's advertising network, in the shape of its
// SDK: make an advertisement for a unit id, load it with a request, show it once. Its events
// arrive later, on the main thread.

// An empty request: no targeting, no keywords.
struct AdRequest {};

struct AdEvents {
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& reason)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const std::string& reason)> OnAdFailedToShow;
    std::function<void()> OnUserEarnedReward;
    std::function<void()> OnAdClosed;
};

class Advertisement {
public:
    virtual ~Advertisement() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Interstitial and rewarded: cover the screen until closed, then they are used up.
    virtual void Show() = 0;

    AdEvents events;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // An anchored adaptive banner at the full width of the screen, drawn into `view` (the
    // strip at the bottom) once loaded; hiding `view` hides the banner.
    virtual std::unique_ptr<Advertisement> CreateBanner(const std::string& unitId, platform::Node& view) = 0;
    virtual std::unique_ptr<Advertisement> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<Advertisement> CreateRewarded(const std::string& unitId) = 0;
};

}  // namespace services
