#pragma once

#include <array>
#include <vector>

#include "base/BaseUi.h"
#include "cards/IShowCardInfo.h"
#include "platform/Component.h"

namespace content {
class BattleCard;
}
namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

namespace base {

class MenuManager;
class OfferPanel;
class PagedList;

// The offering altar's list: the repository's monster cards that may be offered, marked when
// their kind was offered before. Deck cards are never offered.
class OfferListPanel : public platform::Component, public cards::IShowCardInfo {
public:
    void OnEnable() override;
    void LoadCardList();
    void ShowCardInfo(content::BattleCard& card) override;
    void OfferPanelOn(content::BattleCard& card);
    void ClosePanel();

    platform::Node* container = nullptr;
    PagedList* offerCardList = nullptr;
    OfferPanel* offerPanel = nullptr;
};

// One offering: the card's crystals beyond its first two form the draw; removal stones take
// crystals out of it; the card then goes, paying a point for a new kind or a stone for a
// known one, and one crystal of the draw joins the stock.
class OfferPanel : public platform::Component {
public:
    enum class Step { Choosing, Extracting, Offered };

    void OnEnable() override;
    void LoadCardData();
    // Each refuses (false) out of turn or against the rules: a card no longer in the
    // repository, a kind that is never offered, no stone left, a crystal already taken out.
    bool Offer();
    void SetOptionList();
    bool Remove(int index);
    bool OfferImage();
    void GetOption(int id);
    void OfferEffectPanelOn();
    void OfferSkip();
    void ClosePanel();

    Step step = Step::Choosing;
    content::BattleCard* battleCard = nullptr;
    // The draw, one crystal id per crystal beyond the first two; 0 where one was taken out.
    std::vector<int> optionsIndex;

    platform::Node* container = nullptr;
    ui::CardDetails details;
    platform::Text* cardInfoText = nullptr;
    platform::Node* optionArea = nullptr;
    platform::Button* offerButton = nullptr;
    platform::Node* extractPanel = nullptr;
    platform::Node* extractOptionArea = nullptr;
    std::array<platform::Text*, 2> stoneNumText{};
    platform::Node* getOptionPanel = nullptr;
    platform::Node* getOptionArea = nullptr;
    platform::Text* getOfferPointText = nullptr;
    platform::Text* removeStoneText = nullptr;
    platform::Node* antenAnim = nullptr;
    platform::Node* offerEffectPanel = nullptr;
    platform::Image* offerImage = nullptr;
    platform::Node* offerListPanel = nullptr;
    MenuManager* menuManager = nullptr;

private:
    void CheckStones();
};

// The panels "offerListPanel" and "offerPanel", the darkening and the effect window, hidden
// until the menu opens the list.
OfferListPanel& BuildOfferListPanel(platform::Node& root, MenuManager& menu);

}  // namespace base
