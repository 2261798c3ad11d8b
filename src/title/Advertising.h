#pragma once

namespace title {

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

}  // namespace title
