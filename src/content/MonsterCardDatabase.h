#pragma once

#include <vector>

#include "content/MonsterCard.h"
#include "content/TableHolder.h"

namespace content {

// The table monster cards, by id; a capture hands out a copy.
class MonsterCardDatabase final : public TableHolder<MonsterCardDatabase> {
public:
    std::vector<MonsterCard> cards;
};

}  // namespace content
