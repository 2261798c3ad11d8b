/*
 * Stores and shows the turns left; zero or less hides the node.
 */
#include "battle/ConditionObj.h"

#include <string>

#include "platform/Node.h"
#include "platform/Text.h"

namespace battle {

void ConditionObj::SetConditionTurn(int value) {
    conditionTurn = value;
    conditionTurnText->text = std::to_string(value);
    node().SetActive(value > 0);
}

}  // namespace battle
