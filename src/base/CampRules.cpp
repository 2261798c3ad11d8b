/*
 * Plain arithmetic behind the camp's prices, yields, draws and rates; nothing here keeps state.
 */
#include "base/CampRules.h"

#include <algorithm>
#include <cmath>

namespace base::rules {

// With 3 crystals carried, a rank-3 crystal costs 3 * (3 - 1) = 6.
int UpgradeCost(int crystalsCarried, int crystalRank) {
    if (crystalRank == 1) return 1;
    return crystalsCarried * (crystalRank - 1);
}

int RewardedDeckSlots(int deckBonus, int startingDeckBonus, int offeredSlotsTaken) {
    return std::max(0, deckBonus - startingDeckBonus - offeredSlotsTaken);
}

// A negative `fragment` marks an element without a counter, so it falls back to 0, fire.
int PaidFragment(content::Element elementType) {
    const int fragment = content::FactsOf(elementType).fragment;
    return fragment >= 0 ? fragment : 0;
}

std::array<int, 4> DisassemblyYield(int elementNum, int rank) {
    switch (elementNum) {
        case 1: return {rank, 0, 0, 0};
        case 2: return {0, rank, 0, 0};
        // Wind is element 3 but the last counter, so cases 3 and 4 swap places.
        case 3: return {0, 0, 0, rank};
        case 4: return {0, 0, rank, 0};
        default: return {rank, rank, rank, rank};
    }
}

std::vector<int> Drawable(const std::vector<int>& pool) {
    std::vector<int> left;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(left), [](int id) { return id != 0; });
    return left;
}

std::string CaptureRateText(int captured, int total) {
    // An empty table gives 0% instead of dividing by zero.
    const double rate = total > 0 ? static_cast<double>(captured) / total : 0.0;
    return "捕獲達成率　" + std::to_string(std::lround(rate * 100)) + "%";
}

}  // namespace base::rules
