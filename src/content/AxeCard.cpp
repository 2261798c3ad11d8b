#include "content/AxeCard.h"

#include "content/RunLevelSource.h"

namespace content {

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
