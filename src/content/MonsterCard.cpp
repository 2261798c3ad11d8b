/*
 * Clones a monster card by copy construction, keeping its concrete type.
 */
#include "content/MonsterCard.h"

namespace content {

std::unique_ptr<BattleCard> MonsterCard::Clone() const { return std::make_unique<MonsterCard>(*this); }

}  // namespace content
