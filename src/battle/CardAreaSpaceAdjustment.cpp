#include "battle/CardAreaSpaceAdjustment.h"

#include "battle/BattleRules.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"

namespace battle {

int CardAreaSpaceAdjustment::CardCount() const {
    int count = 0;
    for (auto& child : layoutGroup->node().children())
        if (child->activeSelf() && !child->IsDestroyed()) ++count;
    return count;
}

void CardAreaSpaceAdjustment::HandAreaAjustment() { layoutGroup->spacing = BattleRules::HandSpacing(CardCount()); }

void CardAreaSpaceAdjustment::SpaceAjustment() { layoutGroup->spacing = BattleRules::FineSpacing(CardCount()); }

}  // namespace battle
