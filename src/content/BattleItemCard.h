#pragma once

#include "content/BattleCard.h"

namespace content {

// A consumable battle item: after a save is loaded its numbers follow its level, otherwise
// its crystals.
class BattleItemCard final : public CardOf<BattleItemCard> {
public:
    using CardOf::CardOf;

    using CardOf::LoadCardLevel;
    void LoadCardLevel() override;
};

}  // namespace content
