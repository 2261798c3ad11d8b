#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/Element.h"

// The base camp's rules as plain functions, so the panels only show and apply them.
namespace base::rules {

// A card carries at most this many crystals.
constexpr int kMaxCrystals = 10;
// Monster cards from this id on are never offered.
constexpr int kFirstUnofferable = 77;

// Fragments an upgrade costs: a rank-1 crystal always 1, otherwise (rank - 1) for each crystal
// the card already carries.
int UpgradeCost(int crystalsCarried, int crystalRank);
// Which fragment counter (fire 0, water 1, earth 2, wind 3) a card of this element pays with:
// water, earth and wind pay their own, 無 and 聖 fire.
int PaidFragment(content::Element elementType);
// What breaking one crystal yields, in the counters' order fire, water, earth, wind: its rank
// of its own element (1 fire, 2 water, 3 wind, 4 earth), of every kind for any other element.
std::array<int, 4> DisassemblyYield(int elementNum, int rank);

// The offering's draw: what is left of the pool once the taken-out entries (0) are dropped.
std::vector<int> Drawable(const std::vector<int>& pool);

// Deck slots rewarded advertisements have added: the deck bonus beyond the starting one less the
// slots taken as offering rewards (the save keeps no count of its own). Never below 0.
int RewardedDeckSlots(int deckBonus, int startingDeckBonus, int offeredSlotsTaken);

// "捕獲達成率　40%": the share of captured monsters as a whole percentage.
std::string CaptureRateText(int captured, int total);

}  // namespace base::rules
