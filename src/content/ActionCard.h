#pragma once

#include <memory>
#include <string>

#include "content/BattleCard.h"

namespace content {

// An attack card: its numbers are exactly those of its crystals.
class ActionCard final : public BattleCard {
public:
    ActionCard() = default;
    ActionCard(int id, std::string cardType, std::string typeName, std::string cardName, int cardLevel,
            int cardRank, std::string elementType, int elementNum, int attack, int guard, int heal,
            int coolTime, int maxUseCount, std::string cardInfo, const std::string& baseOptionID);

private:
    std::unique_ptr<BattleCard> Clone() const override;
};

}  // namespace content
