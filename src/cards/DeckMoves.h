#pragma once

#include <memory>
#include <vector>

#include "content/BattleCard.h"

namespace state {
class PlayerData;
}

namespace cards {

// The moves of a card between the run's deck and its repository, for every screen that offers
// them (the card detail panel, the treasure panel of the field and of the battle). Each move
// re-checks what a panel may have shown long before the tap: the deck cost, and that the card
// is still where the panel found it (a trap or another panel may have taken it meanwhile).
using CardList = std::vector<std::unique_ptr<content::BattleCard>>;

// The owning pointer of `card` taken out of `list`, or null when the list does not hold it.
std::unique_ptr<content::BattleCard> TakeCard(CardList& list, const content::BattleCard& card);
bool Holds(const CardList& list, const content::BattleCard& card);

// A new card into the deck while the deck cost allows it; otherwise false, and `card` is kept.
bool PutInDeck(state::PlayerData& run, std::unique_ptr<content::BattleCard>& card);
// A new card into the repository.
void PutInRepository(state::PlayerData& run, std::unique_ptr<content::BattleCard> card);

// A card of the repository into the deck; false when the repository no longer holds it or the
// deck cost refuses it.
bool MoveToDeck(state::PlayerData& run, const content::BattleCard& card);
// A card of the deck into the repository; false when the deck no longer holds it.
bool MoveToRepository(state::PlayerData& run, const content::BattleCard& card);

}  // namespace cards
