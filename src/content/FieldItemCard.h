#pragma once

#include "content/BattleCard.h"

namespace content {

// An item used on the field, not in battle; its numbers are those of its crystals.
class FieldItemCard final : public CardOf<FieldItemCard> {
public:
    using CardOf::CardOf;
};

}  // namespace content
