#include "battle/DamageTextScript.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "platform/Node.h"

namespace battle {

void DamageTextScript::Awake() {
    if (auto* battle = node().GetComponentInParent<BattleManager>()) speed = battle->speed;
}

void DamageTextScript::Update(float dt) {
    if (posY >= kRiseHeight) return;
    // Stops at its height, however long the frame: past it the number would run into its label.
    posY = std::min(kRiseHeight, posY + dt * kRiseSpeed * speed);
    node().position = {0, posY};
}

bool DamageTextScript::NeedsFrames() const { return posY < kRiseHeight; }

}  // namespace battle
