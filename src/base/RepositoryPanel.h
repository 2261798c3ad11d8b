#pragma once

#include <array>
#include <memory>
#include <vector>

#include "cards/IShowCardInfo.h"
#include "platform/Component.h"

namespace content {
class BattleCard;
}
namespace cards {
class CardInfoPanel;
}
namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

namespace base {

class PagedList;

using CardList = std::vector<std::unique_ptr<content::BattleCard>>;

// The repository's four sort orders (0 id; 1 element, rank; 2 element, id; 3 element, cool
// time), every key ascending; other values leave the list as it is.
void SortCards(CardList& cards, int order);
// Whether a card belongs to card tab 0 to 3 (action and axe, monster, battle item, field item).
bool InTab(const content::BattleCard& card, int tab);

// The deck editor: the deck row with its cost, the repository by kind and order, the crystal
// stock, moving cards through the card detail panel and re-ordering the deck by dragging.
// Only the run state changes; the save list writes it.
class RepositoryPanel : public platform::Component, public cards::IShowCardInfo {
public:
    static constexpr int kTabs = 5;
    static constexpr int kSorts = 4;
    static constexpr int kCrystalTab = 4;
    // Deck tiles on one page of the deck row: each stays over 80 units wide.
    static constexpr int kDeckPage = 7;

    // Shown: the deck and the current tab, sorted by the last order chosen.
    void OnEnable() override;

    int RepositoryIndex() const { return repositoryIndex; }
    void RepositoryIndex(int index);
    int SortIndex() const { return sortIndex; }
    void SortIndex(int index);

    void LoadRepository();
    void LoadRepository(int index);
    void SortRepository(int index);
    void LoadDeck();
    // The previous (-1) or next (1) page of the deck row.
    void DeckPage(int step);
    void ShowCardInfo(content::BattleCard& card) override;

    void LoadActionCard() { LoadCardTab(0); }
    void LoadMonsterCard() { LoadCardTab(1); }
    void LoadBattleItemCard() { LoadCardTab(2); }
    void LoadFieldItemCard() { LoadCardTab(3); }
    void LoadKeyItemCard();

    void LoadRepositoryButton(int index);
    void SortRepositoryButton(int index);
    void AllSendRepository();
    void Alignment();
    void AlignmentEnd();
    void ClosePanel();
    bool IsAligning() const;

    int repositoryIndex = 0;
    int sortIndex = 0;

    platform::Node* container = nullptr;
    std::array<platform::Button*, kTabs> repositoryButtons{};
    std::array<platform::Button*, kSorts> sortButtons{};
    platform::Text* deckCountText = nullptr;
    platform::Node* deckArea = nullptr;
    PagedList* deckRow = nullptr;
    PagedList* repositoryArea = nullptr;
    platform::Node* optionPanel = nullptr;
    PagedList* optionArea = nullptr;
    platform::Node* alignmentPanel = nullptr;
    platform::Node* alignmentArea = nullptr;
    platform::Button* allSendButton = nullptr;
    platform::Button* alignmentButton = nullptr;
    cards::CardInfoPanel* cardInfoPanel = nullptr;

private:
    void LoadCardTab(int tab);
    void FitDeckPage();
    // The cards the grid shows, in list order.
    std::vector<content::BattleCard*> shownCards;
};

// The panel "reipositoryPanel", hidden until the menu opens it. Build the card detail panel
// after it so that the detail panel draws on top.
RepositoryPanel& BuildRepositoryPanel(platform::Node& root);

// Lays `count` card tiles out in `area` at the largest size that lets all of them fit.
void FitCardTiles(platform::Node& area, int count);

}  // namespace base
