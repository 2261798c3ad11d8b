#pragma once

#include <array>
#include <string>

#include "platform/Component.h"

namespace state {
class PlayerData;
}

namespace battle {

// The warning that opens a battle sounds it; the battle's opening waits on its animation.
class EnemyAlertPanel : public platform::Component {
public:
    void Awake() override;

    // 0 an ordinary encounter, 1 every other kind.
    std::array<std::string, 2> alertSound{"Sound/Alert", "Sound/BossAlert"};

    state::PlayerData* playerData = nullptr;
};

}  // namespace battle
