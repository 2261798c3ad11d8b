#include "battle/DamageTextScript.h"

#include "platform/Node.h"

namespace battle {

void DamageTextScript::Update(float dt) {
    if (posY >= kRiseHeight) return;
    posY += dt * kRiseSpeed;
    node().position = {0, posY};
}

}  // namespace battle
