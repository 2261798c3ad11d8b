/*
 * Moves cards by handing their owning pointer from one list to the other, so a card keeps its
 * address and has one owner throughout. The deck cost is refreshed after each change to the deck.
 */
#include "cards/DeckMoves.h"

#include <algorithm>

#include "state/PlayerData.h"

namespace cards {

std::unique_ptr<content::BattleCard> TakeCard(CardList& list, const content::BattleCard& card) {
    // Matches by address, not by id, so two copies of the same card stay distinct.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == &card; });
    if (it == list.end()) return nullptr;
    auto taken = std::move(*it);
    list.erase(it);
    return taken;
}

bool Holds(const CardList& list, const content::BattleCard& card) {
    return std::any_of(list.begin(), list.end(), [&](const auto& held) { return held.get() == &card; });
}

bool PutInDeck(state::PlayerData& run, std::unique_ptr<content::BattleCard>& card) {
    if (!card || !run.CanJoinDeck(*card)) return false;
    card->deckInFlag = 1;
    run.battleDeck.push_back(std::move(card));
    run.DeckCostCheck();
    return true;
}

void PutInRepository(state::PlayerData& run, std::unique_ptr<content::BattleCard> card) {
    if (!card) return;
    card->deckInFlag = 0;
    run.repositoryList.push_back(std::move(card));
}

bool MoveToDeck(state::PlayerData& run, const content::BattleCard& card) {
    // Both checks come before the take: once out of the list, a refused card would be destroyed
    // with the local pointer.
    if (!Holds(run.repositoryList, card) || !run.CanJoinDeck(card)) return false;
    auto taken = TakeCard(run.repositoryList, card);
    return PutInDeck(run, taken);
}

bool MoveToRepository(state::PlayerData& run, const content::BattleCard& card) {
    auto taken = TakeCard(run.battleDeck, card);
    if (!taken) return false;
    PutInRepository(run, std::move(taken));
    run.DeckCostCheck();
    return true;
}

}  // namespace cards
