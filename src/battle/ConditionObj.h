#pragma once

#include "platform/Component.h"

namespace platform {
class Text;
}

namespace battle {

// One of the player's condition counters during a battle: turns left, shown only while active.
class ConditionObj : public platform::Component {
public:
    int ConditionTurn() const { return conditionTurn; }
    void SetConditionTurn(int value);
    void ConditionUpdate();

    int conditionTurn = 0;
    platform::Text* conditionTurnText = nullptr;
};

}  // namespace battle
