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
    using BattleCard::BattleCard;

    void LoadOptionData() override;
    void LoadCardLevel() override;
    void LoadCardLevel(int level) override;

private:
    std::unique_ptr<BattleCard> Clone() const override;
    void ApplyAxeRule(int level);
};

}  // namespace content
