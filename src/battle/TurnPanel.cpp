/*
 * Registers two independent operations: TurnStart calls the manager if one is set and leaves the
 * banner up, Close hides it.
 */
#include "battle/TurnPanel.h"

#include "battle/BattleManager.h"
#include "platform/Node.h"

namespace battle {

void TurnPanel::Awake() {
    RegisterOperation("TurnStart", [this] { TurnStart(); });
    RegisterOperation("Close", [this] { Close(); });
}

void TurnPanel::TurnStart() {
    if (battleManager) battleManager->TurnStart();
}

void TurnPanel::Close() { node().SetActive(false); }

}  // namespace battle
