#pragma once

#include <memory>
#include <string>

#include "content/BattleCard.h"

namespace content {

// An item used on the field, not in battle; its numbers are those of its crystals.
class FieldItemCard final : public BattleCard {
public:
    FieldItemCard() = default;
    using BattleCard::BattleCard;

private:
    std::unique_ptr<BattleCard> Clone() const override;
};

}  // namespace content
