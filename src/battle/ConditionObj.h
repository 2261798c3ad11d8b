#pragma once

#include "platform/Component.h"

namespace platform {
class Text;
}

namespace battle {

// One of the player's condition counters during a battle: turns left, shown only while active.
class ConditionObj : public platform::Component {
public:
    void SetConditionTurn(int value);

    int conditionTurn = 0;
    platform::Text* conditionTurnText = nullptr;
};

}  // namespace battle
