#include "battle/DamageTextScript.h"

#include "battle/BattleManager.h"
#include "platform/Node.h"

namespace battle {

void DamageTextScript::Awake() {
    if (auto* battle = node().GetComponentInParent<BattleManager>()) speed = battle->speed;
}

void DamageTextScript::Update(float dt) {
    if (posY >= kRiseHeight) return;
    posY += dt * kRiseSpeed * speed;
    node().position = {0, posY};
}

bool DamageTextScript::NeedsFrames() const { return posY < kRiseHeight; }

}  // namespace battle
