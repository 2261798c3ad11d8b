#pragma once

#include <vector>

#include "content/Option.h"
#include "content/TableHolder.h"

namespace content {

// The mana crystals, by id. Cards compute their numbers from this table while they are built,
// so it is filled before every card table.
class OptionDatabase final : public TableHolder<OptionDatabase> {
public:
    // The crystal with this id in the claimed table, or null when there is no such row.
    static const Option* Find(int optionId);

    std::vector<Option> options;
};

}  // namespace content
