#pragma once

#include <vector>

#include "content/BattleItemCard.h"
#include "content/TableHolder.h"

namespace content {

// The table battle items, by id; treasure and the shop hand out copies.
class BattleItemCardDatabase final : public TableHolder<BattleItemCardDatabase> {
public:
    std::vector<BattleItemCard> cards;
};

}  // namespace content
