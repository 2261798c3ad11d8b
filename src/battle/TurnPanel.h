#pragma once

#include "platform/Component.h"

namespace battle {

class BattleManager;

// The "Turn N" banner. It only announces: the controller has already begun the turn.
class TurnPanel : public platform::Component {
public:
    void Awake() override;
    void TurnStart();
    void Close();

    BattleManager* battleManager = nullptr;
};

}  // namespace battle
