/*
 * Registers a named operation that hides this node first, then lets the manager carry out the
 * attack.
 */
#include "battle/EnemyActionText.h"

#include "battle/BattleManager.h"
#include "platform/Node.h"

namespace battle {

void EnemyActionText::Awake() { RegisterOperation("EnemyAction", [this] { EnemyAction(); }); }

void EnemyActionText::EnemyAction() {
    node().SetActive(false);
    if (battleManager) battleManager->EnemyAttack();
}

}  // namespace battle
