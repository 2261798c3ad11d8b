#pragma once

#include <memory>
#include <string>

#include "content/BattleCard.h"
#include "platform/Component.h"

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

namespace battle {

// Offers a captured card: into the deck while the deck cost allows, or into the repository.
// It can only be left through one of the two, which then leave the battle.
class BattleTreasureInfoPanel : public platform::Component {
public:
    static constexpr int kStoryMonster = 81;
    static constexpr const char* kEndingKey = "エンディング";

    void OnEnable() override;

    void LoadCardData();
    void CheckDeckCount();
    void DeckIn();
    void RepositoryIn();
    void TrashCard();
    void BackFieldScene();

    content::CardKind cardType = content::CardKind::Monster;
    int cardID = 0;
    std::unique_ptr<content::BattleCard> card;

    state::GameData* gameData = nullptr;
    state::PlayerData* playerData = nullptr;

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

private:
    std::unique_ptr<content::BattleCard> CopyOfDrop() const;
    void ShowCard();
    void ShowCrystals();
    bool loaded = false;
};

}  // namespace battle
