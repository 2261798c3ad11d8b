#pragma once

#include "platform/Component.h"

namespace battle {

class BattleManager;

// The player's banner: the selected cards act when it ends.
class PlayerActionText : public platform::Component {
public:
    void Awake() override;
    void PlayerAction();

    BattleManager* battleManager = nullptr;
};

}  // namespace battle
