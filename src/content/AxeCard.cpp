#include "content/AxeCard.h"

#include <utility>

#include "content/RunLevelSource.h"

namespace content {

AxeCard::AxeCard(int id, std::string cardType, std::string typeName, std::string cardName, int cardLevel,
        int cardRank, std::string elementType, int elementNum, int attack, int guard, int heal,
        int coolTime, int maxUseCount, std::string cardInfo, const std::string& baseOptionID)
    : BattleCard(id, std::move(cardType), std::move(typeName), std::move(cardName), cardLevel, cardRank,
                 std::move(elementType), elementNum, attack, guard, heal, coolTime, maxUseCount, std::move(cardInfo),
                 baseOptionID) {
    OptionDatabaseLoad();
    LoadOptionData();
}

std::unique_ptr<BattleCard> AxeCard::Clone() const { return std::make_unique<AxeCard>(*this); }

// The crystals never change an axe's numbers.
void AxeCard::LoadOptionData() {}

void AxeCard::LoadCardLevel() { ApplyAxeRule(CurrentRunLevel()); }

void AxeCard::LoadCardLevel(int level) { ApplyAxeRule(level); }

// The axe ids double as the base rest time, and the rest grows by a turn every three uses.
void AxeCard::ApplyAxeRule(int level) {
    attack = static_cast<int>(static_cast<float>(level) * static_cast<float>(baseAttack));
    coolTime = id + useCount / 3;
}

}  // namespace content
