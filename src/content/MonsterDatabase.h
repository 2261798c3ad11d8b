#pragma once

#include <vector>

#include "content/Monster.h"
#include "content/TableHolder.h"

namespace content {

// The monsters the battles fight, by id.
class MonsterDatabase final : public TableHolder<MonsterDatabase> {
public:
    std::vector<Monster> monsters;
};

}  // namespace content
