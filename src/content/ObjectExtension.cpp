/*
 * The card's own Clone does the copying, and the caller owns the result.
 */
#include "content/ObjectExtension.h"

namespace content {

std::unique_ptr<BattleCard> ObjectExtension::DeepClone(const BattleCard& card) { return card.Clone(); }

}  // namespace content
