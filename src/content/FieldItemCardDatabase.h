#pragma once

#include <vector>

#include "content/FieldItemCard.h"
#include "content/TableHolder.h"

namespace content {

// The table field items, by id; treasure and the shop hand out copies.
class FieldItemCardDatabase final : public TableHolder<FieldItemCardDatabase> {
public:
    std::vector<FieldItemCard> cards;
};

}  // namespace content
