#pragma once

#include "platform/Component.h"

namespace platform {
class Text;
}

namespace battle {

class BattleManager;

// The number of one hit, heal or guard, with its label; it goes when its animation ends, which
// is what the turn waits for after a hit.
class AttackEffectScript : public platform::Component {
public:
    void Awake() override;
    // The creator fills in the number and flags first, so the label is drawn on the first frame.
    void Start() override { DamageOn(); }

    void DamageOn();

    int damage = 0;
    bool critical = false;
    bool regist = false;
    bool block = false;
    platform::Text* damageText = nullptr;
    platform::Text* criticalText = nullptr;

    BattleManager* battleManager = nullptr;
};

}  // namespace battle
