#pragma once

#include <array>
#include <string>

#include "platform/Component.h"

namespace state {
class PlayerData;
}

namespace battle {

class BattleManager;

// The warning that opens a battle; its animation brings the monster in, then the first turn.
class EnemyAlertPanel : public platform::Component {
public:
    void Awake() override;

    void MonsterAppear();
    void BattleStart();

    // 0 an ordinary encounter, 1 every other kind.
    std::array<std::string, 2> alertSound{"Sound/Alert", "Sound/BossAlert"};

    BattleManager* battleManager = nullptr;
    state::PlayerData* playerData = nullptr;
};

}  // namespace battle
