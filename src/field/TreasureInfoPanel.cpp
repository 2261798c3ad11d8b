/*
 * Offers a found card to the player, who puts it in the deck, stores it in the repository or
 * leaves it behind. LoadCardData copies the card from its table, fills the view and sets which
 * buttons work; DeckIn, RepositoryIn or Trash then settles the offer and closes the panel, which
 * lets the field go on. The panel owns the copy in battleCard until one of the player's lists
 * takes it over or it is dropped.
 */
#include "field/TreasureInfoPanel.h"

#include "base/DeckListPanel.h"
#include "content/ActionCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/CardFace.h"
#include "content/CardRankChecker.h"
#include "content/ElementColor.h"
#include "content/FieldItemCardDatabase.h"
#include "content/ObjectExtension.h"
#include "content/OptionDatabase.h"
#include "field/MoveManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace field {

namespace {

// The id is the index into the table's cards. Negative ids are ruled out before the cast, which
// would turn them into huge positive numbers.
template <class Table>
const content::BattleCard* Row(const Table* table, int id) {
    if (!table || id < 0 || static_cast<std::size_t>(id) >= table->cards.size()) return nullptr;
    return &table->cards[static_cast<std::size_t>(id)];
}

// One more find of item `id`; a shorter list (an old save) grows to hold it.
void CountFind(std::vector<int>& counts, int id) {
    if (id < 0) return;
    // With three counts and id 4, the list grows to five, the new entries start at 0 and the last
    // one then becomes 1.
    if (counts.size() <= static_cast<std::size_t>(id)) counts.resize(static_cast<std::size_t>(id) + 1, 0);
    counts[static_cast<std::size_t>(id)] += 1;
}

bool IsItem(const content::BattleCard& card) { return content::FactsOf(card.cardType).item; }

}  // namespace

// Type 0 is a battle item, 1 a field item and anything else an action card. Only the two item
// kinds are counted as finds, and the count rises on each call, so load a find once.
std::unique_ptr<content::BattleCard> TreasureInfoPanel::CopyOfFind(int id, int effectType) {
    const content::BattleCard* row = nullptr;
    if (effectType == 0) {
        row = Row(content::BattleItemCardDatabase::instance, id);
        if (row && gameData) CountFind(gameData->battleItemGetFlag, id);
    } else if (effectType == 1) {
        row = Row(content::FieldItemCardDatabase::instance, id);
        if (row && gameData) CountFind(gameData->fieldItemGetFlag, id);
    } else {
        row = Row(content::ActionCardDatabase::instance, id);
    }
    // The clone keeps later changes, such as deckInFlag or an axe's level, out of the shared
    // table.
    return row ? content::ObjectExtension::DeepClone(*row) : nullptr;
}

void TreasureInfoPanel::LoadCardData(int _id, int _effectType) {
    if (!gameData) gameData = state::GameData::instanceGD;
    if (!playerData) playerData = state::PlayerData::instancePD;
    // Clears the previous card's crystal lines, which ShowCrystals would otherwise add to.
    optionArea->DestroyChildren();
    battleCard = CopyOfFind(_id, _effectType);
    if (!battleCard) {
        // The floor's cells are checked when it loads, so this is a table changed under it:
        // nothing can be taken, and leaving it behind lets the field go on.
        deckInButton->interactable = repositoryInButton->interactable = false;
        trashButton->interactable = true;
        return;
    }
    ShowCard(_id);
    ShowCrystals();
    CheckDeckCount();
    repositoryInButton->interactable = true;
    // Only items may be left behind. Another card has to be taken, and the repository button stays
    // on so that this is possible even when the deck has no room.
    trashButton->interactable = IsItem(*battleCard);
}

void TreasureInfoPanel::ShowCard(int id) {
    auto& card = *battleCard;
    cardImage->sprite = std::string(content::CardKindText(card.cardType)) + "/" + std::to_string(id);
    // Must follow the sprite change, since the native size is that of the current sprite.
    cardImage->SetNativeSize();
    cardNameText->text = card.cardName;
    const bool monster = card.cardType == content::CardKind::Monster;
    // Runs before the texts below read the card, so that they show it at the player's level, or at
    // 0 without player data.
    if (card.cardType == content::CardKind::Axe) card.LoadCardLevel(playerData ? playerData->level : 0);
    elementTypeText->text = monster ? content::ElementText(card.elementType) + "属性" : "無属性";
    elementTypeText->color = content::ElementColor().SetElementColor(card.elementNum);
    cardImage->node().scale = monster ? 0.75f : 1.3f;
    cardRankText->text = content::CardRankChecker().CardRankStar(card.cardRank);
    cardTypeText->text = card.typeName;
    attackText->text = std::to_string(card.attack);
    guardText->text = std::to_string(card.guard);
    healText->text = std::to_string(card.heal);
    coolTimeText->text = std::to_string(card.coolTime);
    cardInfoText->text = card.cardInfo;
    cardFrame->sprite = content::CardFrameSprite(card);
}

void TreasureInfoPanel::ShowCrystals() { content::AddCrystalLines(*optionArea, *battleCard); }

void TreasureInfoPanel::CheckDeckCount() {
    if (!playerData) return;
    // Comes before the cost is shown and CanJoinDeck is asked, so that both use the checked total.
    playerData->DeckCostCheck();
    deckCostText->text = std::to_string(playerData->deckCost) + " / " + std::to_string(playerData->deckMaxNum);
    // The test for a card matters after DeckIn, which has already moved it away: the button then
    // goes off and CanJoinDeck is not reached.
    deckInButton->SetEnabled(battleCard && playerData->CanJoinDeck(*battleCard), state::PlayerData::kDeckCostShort);
}

void TreasureInfoPanel::RecheckIfShown() {
    // A hidden panel can skip this, as LoadCardData checks the deck again for the next find.
    if (node().ActiveInHierarchy()) CheckDeckCount();
}

void TreasureInfoPanel::DeckIn() {
    if (!battleCard || !playerData || !deckInButton->interactable) return;
    // The flag has to be set before the move, which leaves battleCard empty. A repeated call then
    // stops at the check above, so the card cannot be added twice.
    battleCard->deckInFlag = 1;
    playerData->battleDeck.push_back(std::move(battleCard));
    CheckDeckCount();
    Close();
}

void TreasureInfoPanel::RepositoryIn() {
    if (!battleCard || !playerData || !repositoryInButton->interactable) return;
    battleCard->deckInFlag = 0;
    playerData->repositoryList.push_back(std::move(battleCard));
    Close();
}

void TreasureInfoPanel::Trash() {
    // Does not ask for a card, so the player can still leave when LoadCardData found none.
    if (!trashButton->interactable) return;
    battleCard.reset();
    Close();
}

void TreasureInfoPanel::ShowDeck() {
    // The offer stays open meanwhile, with battleCard untouched.
    if (deckListPanel) deckListPanel->Open();
}

void TreasureInfoPanel::Close() {
    // Hide first: the walk goes on inside FieldEventOff, and hiding afterwards could undo what it
    // has just shown.
    node().SetActive(false);
    if (!moveManager) return;
    moveManager->FieldEventOff();
    moveManager->CreateHandCard();
}

}  // namespace field
