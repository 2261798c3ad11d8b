#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseUi.h"
#include "content/CardKind.h"
#include "platform/Component.h"
#include "services/Advertising.h"

namespace content {
class BattleCard;
}
namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

namespace base {

class PagedList;

// An item's price, in fragments: fire, water, earth, wind.
using Price = std::array<int, 4>;

// Whether the run's fragments pay for `price`.
bool CanPay(const state::PlayerData& run, const Price& price);

// The exchange of one item: its card, its price, and the exchange for an own copy.
class ItemShopInfoPanel : public platform::Component {
public:
    // False (and nothing shown) when the table has no such item.
    bool LoadCardData(int cardID, content::CardKind cardType, const Price& price);
    // Refused when the fragments do not pay for it.
    bool GetItem();
    void ClosePanel();

    const content::BattleCard* battleCard = nullptr;
    Price needPoint{};

    platform::Node* container = nullptr;
    ui::CardDetails details;
    platform::Text* cardTypeText = nullptr;
    platform::Node* optionArea = nullptr;
    std::array<platform::Text*, 4> needPointText{};
    platform::Button* exchangeButton = nullptr;
    std::array<platform::Text*, 4> materials{};
    ui::ResultWindow* levelUpPanel = nullptr;
    // Lets the shop redraw the fragments it shows.
    std::function<void()> exchanged;
};

// The item shop: items found before, for fragments, as often as the fragments last; and one
// deck slot for each rewarded advertisement watched, up to the content's cap if it sets one.
class ItemShop : public platform::Component, public services::RewardReceiver {
public:
    // The first showing of a visit decides which items are offered.
    void OnEnable() override;
    void ItemGet(int itemID, content::CardKind itemType, const Price& price);
    void RewardReturn();
    void GetDeckSlot() override;
    void ClosePanel();

    platform::Node* container = nullptr;
    PagedList* itemNodes = nullptr;
    std::array<platform::Text*, 4> materials{};
    ItemShopInfoPanel* itemShopInfoPanel = nullptr;
    ui::ResultWindow levelUpPanel;
    std::function<void()> statusChanged;

private:
    bool RewardedDeckSlotCapReached() const;
    void ShowDeckSlotCapReached();

    bool decided = false;
    std::vector<std::size_t> offered;  // positions in the layout's item list
};

// The panel "itemShopPanel", its exchange panel and result window, hidden until the menu opens it.
ItemShop& BuildItemShop(platform::Node& root);

}  // namespace base
