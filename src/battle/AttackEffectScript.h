#pragma once

#include "platform/Component.h"

namespace platform {
class Text;
}

namespace battle {

class BattleManager;

// The number of one hit, heal or guard, with its label. Player hits report back through their
// animation: AttackedCard, then NextAttack, when the animation ends.
class AttackEffectScript : public platform::Component {
public:
    void Awake() override;
    // The creator fills in the number and flags first, so the label is drawn on the first frame.
    void Start() override { DamageOn(); }

    void DamageOn();
    void AttackedCard();
    void NextAttack();

    int damage = 0;
    bool critical = false;
    bool regist = false;
    bool block = false;
    platform::Text* damageText = nullptr;
    platform::Text* criticalText = nullptr;

    BattleManager* battleManager = nullptr;
};

}  // namespace battle
