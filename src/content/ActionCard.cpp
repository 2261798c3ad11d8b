/*
 * Copies an action card as its own kind, behind a base pointer.
 */
#include "content/ActionCard.h"

namespace content {

std::unique_ptr<BattleCard> ActionCard::Clone() const { return std::make_unique<ActionCard>(*this); }

}  // namespace content
