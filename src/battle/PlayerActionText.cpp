/*
 * Hides its own banner, then passes control to the manager's ActionStart; without a manager the
 * banner still goes away.
 */
#include "battle/PlayerActionText.h"

#include "battle/BattleManager.h"
#include "platform/Node.h"

namespace battle {

void PlayerActionText::Awake() { RegisterOperation("PlayerAction", [this] { PlayerAction(); }); }

void PlayerActionText::PlayerAction() {
    node().SetActive(false);
    if (battleManager) battleManager->ActionStart();
}

}  // namespace battle
