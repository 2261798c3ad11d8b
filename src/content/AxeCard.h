#pragma once

#include <memory>
#include <string>

#include "content/BattleCard.h"

namespace content {

// An axe ignores its crystals: its attack grows with the party's level and its rest time with
// its uses. Until a level operation runs, a freshly built axe has attack, guard and heal 0.
class AxeCard final : public BattleCard {
public:
    AxeCard() = default;
    AxeCard(int id, std::string cardType, std::string typeName, std::string cardName, int cardLevel,
            int cardRank, std::string elementType, int elementNum, int attack, int guard, int heal,
            int coolTime, int maxUseCount, std::string cardInfo, const std::string& baseOptionID);

    void LoadOptionData() override;
    void LoadCardLevel() override;
    void LoadCardLevel(int level) override;

private:
    std::unique_ptr<BattleCard> Clone() const override;
    void ApplyAxeRule(int level);
};

}  // namespace content
