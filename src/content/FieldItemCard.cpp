#include "content/FieldItemCard.h"

#include <utility>

namespace content {

FieldItemCard::FieldItemCard(int id, std::string cardType, std::string typeName, std::string cardName, int cardLevel,
        int cardRank, std::string elementType, int elementNum, int attack, int guard, int heal,
        int coolTime, int maxUseCount, std::string cardInfo, const std::string& baseOptionID)
    : BattleCard(id, std::move(cardType), std::move(typeName), std::move(cardName), cardLevel, cardRank,
                 std::move(elementType), elementNum, attack, guard, heal, coolTime, maxUseCount, std::move(cardInfo),
                 baseOptionID) {
    OptionDatabaseLoad();
    LoadOptionData();
}

std::unique_ptr<BattleCard> FieldItemCard::Clone() const { return std::make_unique<FieldItemCard>(*this); }

}  // namespace content
