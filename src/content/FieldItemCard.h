#pragma once

#include <memory>
#include <string>

#include "content/BattleCard.h"

namespace content {

// An item used on the field, not in battle; its numbers are those of its crystals.
class FieldItemCard final : public BattleCard {
public:
    FieldItemCard() = default;
    FieldItemCard(int id, std::string cardType, std::string typeName, std::string cardName, int cardLevel,
            int cardRank, std::string elementType, int elementNum, int attack, int guard, int heal,
            int coolTime, int maxUseCount, std::string cardInfo, const std::string& baseOptionID);

private:
    std::unique_ptr<BattleCard> Clone() const override;
};

}  // namespace content
