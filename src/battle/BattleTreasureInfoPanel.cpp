/*
 * Lets the player place a dropped card. The panel clones the table row named by cardType and
 * cardID, shows it and owns the clone until a button moves it into the deck or the repository, or
 * discards it. Both fields must be set before the first enable, because the card is loaded only
 * once. Each of the three ways out hides the panel and ends in BackFieldScene.
 */
#include "battle/BattleTreasureInfoPanel.h"

#include "content/CardFace.h"
#include "content/CardRankChecker.h"
#include "content/ElementColor.h"
#include "content/ObjectExtension.h"
#include "content/OptionDatabase.h"
#include "content/TableCards.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace battle {

void BattleTreasureInfoPanel::OnEnable() {
    // Loading again on a later enable would make a new clone and offer the same drop twice.
    if (loaded) return;
    loaded = true;
    if (!gameData) gameData = state::GameData::instanceGD;
    if (!playerData) playerData = state::PlayerData::instancePD;
    LoadCardData();
}

std::unique_ptr<content::BattleCard> BattleTreasureInfoPanel::CopyOfDrop() const {
    const content::BattleCard* row = content::TableCard(cardType, cardID);
    // A deep copy, so that marking the card as in the deck does not change the table row.
    return row ? content::ObjectExtension::DeepClone(*row) : nullptr;
}

void BattleTreasureInfoPanel::LoadCardData() {
    // Crystal lines are only ever added, so the old ones have to go first.
    optionArea->DestroyChildren();
    card = CopyOfDrop();
    if (!card) {
        // A drop without a table row cannot be offered; the buttons stay off.
        deckInButton->interactable = repositoryInButton->interactable = trashButton->interactable = false;
        return;
    }
    ShowCard();
    ShowCrystals();
    cardFrame->sprite = content::CardFrameSprite(*card);
    CheckDeckCount();
    // Only kinds marked as items can be thrown away.
    trashButton->interactable = content::FactsOf(card->cardType).item;
}

void BattleTreasureInfoPanel::ShowCard() {
    const bool monster = cardType == content::CardKind::Monster;
    // The element is named only for a monster; other kinds read as having none.
    elementTypeText->text = monster ? content::ElementText(card->elementType) + "属性" : "無属性";
    elementTypeText->color = content::ElementColor().SetElementColor(card->elementNum);
    cardImage->sprite = card->PicturePath();
    cardImage->SetNativeSize();
    cardImage->node().scale = monster ? 0.75f : 1.3f;
    cardNameText->text = card->cardName;
    cardRankText->text = content::CardRankChecker().CardRankStar(card->cardRank);
    cardTypeText->text = card->typeName;
    attackText->text = std::to_string(card->attack);
    guardText->text = std::to_string(card->guard);
    healText->text = std::to_string(card->heal);
    coolTimeText->text = std::to_string(card->coolTime);
    cardInfoText->text = card->cardInfo;
}

void BattleTreasureInfoPanel::ShowCrystals() { content::AddCrystalLines(*optionArea, *card); }

void BattleTreasureInfoPanel::CheckDeckCount() {
    if (!playerData) return;
    playerData->DeckCostCheck();
    deckCostText->text = std::to_string(playerData->deckCost) + " / " + std::to_string(playerData->deckMaxNum);
    // The button also receives the text that explains a refusal.
    deckInButton->SetEnabled(card && playerData->CanJoinDeck(*card), state::PlayerData::kDeckCostShort);
}

void BattleTreasureInfoPanel::DeckIn() {
    // Tests the button's state again, so a direct call cannot get past the deck cost limit. After
    // a successful move card is null, and a second call does nothing.
    if (!card || !playerData || !deckInButton->interactable) return;
    card->deckInFlag = 1;
    // The rank must be read before the move below, which leaves card null.
    playerData->deckCost += card->cardRank;
    playerData->battleDeck.push_back(std::move(card));
    playerData->DeckCostCheck();
    node().SetActive(false);
    BackFieldScene();
}

void BattleTreasureInfoPanel::RepositoryIn() {
    if (!card || !playerData) return;
    // Ownership passes to the repository, which has no cost check.
    playerData->repositoryList.push_back(std::move(card));
    node().SetActive(false);
    BackFieldScene();
}

// The battle drops only monster cards, for which this button is off; an item is let go.
void BattleTreasureInfoPanel::TrashCard() {
    // The same guard as for the deck: a call while the button is off must not lose the card.
    if (!trashButton->interactable) return;
    card.reset();
    node().SetActive(false);
    BackFieldScene();
}

// Monster 81 taken is the end of the game, however its battle began: a retry after a defeat
// starts at once, without the story that set the ending's key the first time.
void BattleTreasureInfoPanel::BackFieldScene() {
    // Goes by cardID, since card has been moved away or reset by the time this runs.
    if (cardID != kStoryMonster) return engine().LoadScreen("Field");
    if (playerData) playerData->eventKey = kEndingKey;
    engine().LoadScreen("Event");
}

}  // namespace battle
