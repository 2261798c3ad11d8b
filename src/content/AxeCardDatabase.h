#pragma once

#include <vector>

#include "content/AxeCard.h"
#include "content/TableHolder.h"

namespace content {

// The table axes, by id; the run holds copies.
class AxeCardDatabase final : public TableHolder<AxeCardDatabase> {
public:
    std::vector<AxeCard> cards;
};

}  // namespace content
