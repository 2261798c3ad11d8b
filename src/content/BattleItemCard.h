#pragma once

#include <memory>
#include <string>

#include "content/BattleCard.h"

namespace content {

// A consumable battle item: after a save is loaded its numbers follow its level, otherwise
// its crystals.
class BattleItemCard final : public BattleCard {
public:
    BattleItemCard() = default;
    using BattleCard::BattleCard;

    using BattleCard::LoadCardLevel;
    void LoadCardLevel() override;

private:
    std::unique_ptr<BattleCard> Clone() const override;
};

}  // namespace content
