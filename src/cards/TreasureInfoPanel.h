#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cards/CardFace.h"
#include "content/BattleCard.h"
#include "content/CardKind.h"
#include "platform/Component.h"

namespace platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace platform
namespace state {
class PlayerData;
}  // namespace state

namespace cards {

class DeckListPanel;

// A card found in a treasure on the field or captured in a battle: into the deck while the
// deck cost allows, into the repository, or (an item only) left behind. Every choice closes
// the panel and hands over to the screen (`onClosed`: the field's rows advance, the battle
// ends).
class TreasureInfoPanel : public platform::Component {
public:
    // Shows `card`, a copy of a table card. Null is a find the tables no longer hold: nothing
    // can be taken, and leaving it behind lets the screen go on.
    void Offer(std::unique_ptr<content::BattleCard> card);
    void CheckDeckCount();
    // The card detail panel's re-check after a deck card was moved, used up or thrown away.
    void RecheckIfShown();
    void DeckIn();
    void RepositoryIn();
    void Trash();
    void ShowDeck();

    std::unique_ptr<content::BattleCard> battleCard;

    platform::Image* cardFrame = nullptr;
    platform::Image* cardImage = nullptr;
    platform::Text* cardNameText = nullptr;
    CardFacts facts;
    platform::Text* cardInfoText = nullptr;
    platform::Node* optionArea = nullptr;
    platform::Text* deckCostText = nullptr;
    platform::Button* deckInButton = nullptr;
    platform::Button* repositoryInButton = nullptr;
    platform::Button* trashButton = nullptr;

    DeckListPanel* deckListPanel = nullptr;
    state::PlayerData* playerData = nullptr;
    std::function<void()> onClosed;

private:
    void ShowCard();
    void Close();
};

// A copy of card `id` of the table of kind `cardType`, or null when that table has no such row.
std::unique_ptr<content::BattleCard> CopyOfTableCard(content::CardKind cardType, int id);

// The panel's content, built into `frame`, a window of at least 660 x 1120 the screen places
// (each screen keeps its windows where its other windows are); the component goes on `panel`,
// the node that is shown and hidden. `title` is its heading.
TreasureInfoPanel& BuildTreasureInfoPanel(platform::Node& panel, platform::Node& frame, const std::string& title);

}  // namespace cards
