#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/BaseUi.h"
#include "platform/Component.h"

namespace state {
class GameData;
class PlayerData;
}  // namespace state

namespace base {

class PagedList;

// What one reward does and what the result window says of it.
struct RewardRule {
    const char* operation;
    const char* label;  // the entry's name in the shop
    std::function<bool(state::GameData&, state::PlayerData&)> effect;  // false: cannot be given
    const char* comment;
    const char* infoText;
};
// The reward operation of that name, or nullptr.
const RewardRule* FindReward(const std::string& operation);

// One reward entry: locked until the offering points reach its threshold, then available
// once, then taken.
class OfferItem : public platform::Component {
public:
    // Reads the entry's state, unlocking it (and storing that) when the points suffice.
    void SetGetFlag();
    int GetFlag() const { return getFlag; }
    void GetFlag(int value);

    int id = 0;
    int needNum = 0;
    int getFlag = 0;
    platform::Node* mask = nullptr;
    platform::Text* maskText = nullptr;
    // Shown only while the reward can be taken: a locked or taken row says so on its mask.
    platform::Node* takeButton = nullptr;
    platform::Node* needNumText = nullptr;
};

// The offering-reward shop: offering points are never spent; each reward is taken once.
class OfferShop : public platform::Component {
public:
    // Shown: the points, and every entry not yet taken.
    void OnEnable() override;
    // Gives the reward of entry `id` (its position in the profile's list); refused unless it
    // is available.
    bool TakeReward(int id);
    void ClosePanel();

    platform::Node* container = nullptr;
    platform::Text* offerPointText = nullptr;
    PagedList* offerItems = nullptr;
    ui::ResultWindow levelUpPanel;
    std::function<void()> statusChanged;

private:
    // The entries of this showing; a taken one stays, covered, until the shop is shown again.
    std::vector<int> shown;
};

// The panel "offerShopPanel" with its result window, hidden until the menu opens it.
OfferShop& BuildOfferShop(platform::Node& root);

}  // namespace base
