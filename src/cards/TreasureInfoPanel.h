#pragma once

#include <memory>

#include "content/BattleCard.h"
#include "platform/Component.h"

namespace base {
class DeckListPanel;
}
namespace platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace platform
namespace state {
class GameData;
class PlayerData;
}  // namespace state

namespace field {

class MoveManager;

// A card found in a treasure: into the deck while the deck cost allows, into the repository,
// or (an item only) left behind. Every choice lets the rows advance and redraws the hand.
class TreasureInfoPanel : public platform::Component {
public:
    void LoadCardData(int _id, int _effectType);
    void CheckDeckCount();
    // The card detail panel's re-check after a deck card was used up or thrown away.
    void RecheckIfShown();
    void DeckIn();
    void RepositoryIn();
    void Trash();
    void ShowDeck();

    std::unique_ptr<content::BattleCard> battleCard;

    platform::Image* cardFrame = nullptr;
    platform::Image* cardImage = nullptr;
    platform::Text* cardNameText = nullptr;
    platform::Text* cardRankText = nullptr;
    platform::Text* cardTypeText = nullptr;
    platform::Text* elementTypeText = nullptr;
    platform::Text* attackText = nullptr;
    platform::Text* guardText = nullptr;
    platform::Text* healText = nullptr;
    platform::Text* coolTimeText = nullptr;
    platform::Text* cardInfoText = nullptr;
    platform::Node* optionArea = nullptr;
    platform::Text* deckCostText = nullptr;
    platform::Button* deckInButton = nullptr;
    platform::Button* repositoryInButton = nullptr;
    platform::Button* trashButton = nullptr;

    MoveManager* moveManager = nullptr;
    base::DeckListPanel* deckListPanel = nullptr;
    state::GameData* gameData = nullptr;
    state::PlayerData* playerData = nullptr;

private:
    std::unique_ptr<content::BattleCard> CopyOfFind(int id, int effectType);
    void ShowCard(int id);
    void ShowCrystals();
    void Close();
};

}  // namespace field
