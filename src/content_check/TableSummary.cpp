/*
 * Takes the largest of five card table sizes, 0 when all are empty.
 */
#include "content_check/TableSummary.h"

#include <algorithm>

namespace content_check {

int TableSummary::LongestCardTable() const {
    return std::max({monsterCards, battleItems, fieldItems, actionCards, axes});
}

}  // namespace content_check
