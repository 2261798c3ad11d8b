#pragma once

#include <memory>

#include "content/BattleCard.h"

namespace content {

// Every card the party holds, finds, buys or fights with is a copy of a table card, so that
// levels, uses, rest turns and attached crystals never reach the table.
class ObjectExtension {
public:
    // A new card of the same kind with every field equal and crystal lists of its own.
    static std::unique_ptr<BattleCard> DeepClone(const BattleCard& card);
};

}  // namespace content
