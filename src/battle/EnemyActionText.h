#pragma once

#include "platform/Component.h"

namespace battle {

class BattleManager;

// The monster's banner: the monster acts when it ends.
class EnemyActionText : public platform::Component {
public:
    void Awake() override;
    void EnemyAction();

    BattleManager* battleManager = nullptr;
};

}  // namespace battle
