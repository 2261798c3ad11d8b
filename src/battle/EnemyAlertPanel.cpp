#include "battle/EnemyAlertPanel.h"

#include "battle/BattleManager.h"
#include "platform/Engine.h"
#include "state/PlayerData.h"

namespace battle {

void EnemyAlertPanel::Awake() {
    if (!battleManager) battleManager = node().GetComponentInParent<BattleManager>();
    playerData = state::PlayerData::instancePD;
    RegisterOperation("MonsterAppear", [this] { MonsterAppear(); });
    RegisterOperation("BattleStart", [this] { BattleStart(); });
    const bool ordinary = !playerData || playerData->effectType == 0;
    auto& alert = engine().backend().EffectChannel();
    alert.SetClip(engine().resources().LoadAudio(alertSound[ordinary ? 0 : 1]));
    alert.Play();
}

void EnemyAlertPanel::MonsterAppear() {
    if (battleManager) battleManager->MonsterAppear();
}

// The alert has done its work once the buttons are up.
void EnemyAlertPanel::BattleStart() {
    if (battleManager) battleManager->BattleStart();
    node().SetActive(false);
}

}  // namespace battle
