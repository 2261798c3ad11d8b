#include "content/BattleItemCard.h"

namespace content {

// Level 1 gives the base values; each further level adds a quarter of the base attack and a
// tenth of the base guard and heal, in single precision and truncated, like every fractional product in the game.
void BattleItemCard::LoadCardLevel() {
    const float f = static_cast<float>(cardLevel - 1);
    attack = static_cast<int>((f * 0.25f + 1.0f) * static_cast<float>(baseAttack));
    guard = static_cast<int>((f / 10.0f + 1.0f) * static_cast<float>(baseGuard));
    heal = static_cast<int>((f / 10.0f + 1.0f) * static_cast<float>(baseHeal));
}

}  // namespace content
