#pragma once

namespace services {

// What the game asks of its advertisements. The quick return to the base camp shows an
// interstitial if one is loaded and goes on at once either way; the item shop offers a
// rewarded advertisement.
class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void interstitialShow() = 0;
    virtual void ShowReward() = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual bool IsRewardLoaded() const = 0;
};

// The item shop of the current screen: a rewarded advertisement watched to the end grants it
// one deck slot. The advertising service finds it among the screen's components.
class RewardReceiver {
public:
    virtual ~RewardReceiver() = default;
    virtual void GetDeckSlot() = 0;
};

}  // namespace services
