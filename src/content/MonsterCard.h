#pragma once

#include "content/BattleCard.h"

namespace content {

// A captured monster. Its numbers are those of its crystals, which the upgrade workshop adds to;
// it is the same creature as the monster of the same id and shows the same picture.
class MonsterCard final : public CardOf<MonsterCard> {
public:
    using CardOf::CardOf;
};

}  // namespace content
