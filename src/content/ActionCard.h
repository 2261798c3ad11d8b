#pragma once

#include "content/BattleCard.h"

namespace content {

// An attack card: its numbers are exactly those of its crystals.
class ActionCard final : public CardOf<ActionCard> {
public:
    using CardOf::CardOf;
};

}  // namespace content
