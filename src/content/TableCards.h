#pragma once

#include "content/BattleCard.h"
#include "content/CardKind.h"

namespace content {

// The table card of this kind and id in the claimed tables, or null when there is no such row.
const BattleCard* TableCard(CardKind kind, int id);

}  // namespace content
