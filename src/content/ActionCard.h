#pragma once

#include <memory>
#include <string>

#include "content/BattleCard.h"

namespace content {

// An attack card: its numbers are exactly those of its crystals.
class ActionCard final : public BattleCard {
public:
    ActionCard() = default;
    using BattleCard::BattleCard;

private:
    std::unique_ptr<BattleCard> Clone() const override;
};

}  // namespace content
