#pragma once

#include "content/BattleCard.h"

namespace content {

// An axe ignores its crystals: its attack grows with the party's level and its rest time with
// its uses. Until a level operation runs, a freshly built axe has attack, guard and heal 0.
class AxeCard final : public CardOf<AxeCard> {
public:
    using CardOf::CardOf;

    void LoadOptionData() override;
    void LoadCardLevel() override;
    void LoadCardLevel(int level) override;

private:
    void ApplyAxeRule(int level);
};

}  // namespace content
