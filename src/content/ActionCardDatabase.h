#pragma once

#include <vector>

#include "content/ActionCard.h"
#include "content/TableHolder.h"

namespace content {

// The table action cards, by id; the run holds copies.
class ActionCardDatabase final : public TableHolder<ActionCardDatabase> {
public:
    std::vector<ActionCard> cards;
};

}  // namespace content
