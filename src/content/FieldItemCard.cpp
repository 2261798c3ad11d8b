/*
 * Lets a field item card be copied through a BattleCard pointer.
 */
#include "content/FieldItemCard.h"

namespace content {

std::unique_ptr<BattleCard> FieldItemCard::Clone() const { return std::make_unique<FieldItemCard>(*this); }

}  // namespace content
