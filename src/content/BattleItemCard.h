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
    BattleItemCard(int id, std::string cardType, std::string typeName, std::string cardName, int cardLevel,
            int cardRank, std::string elementType, int elementNum, int attack, int guard, int heal,
            int coolTime, int maxUseCount, std::string cardInfo, const std::string& baseOptionID);

    using BattleCard::LoadCardLevel;
    void LoadCardLevel() override;

private:
    std::unique_ptr<BattleCard> Clone() const override;
};

}  // namespace content
