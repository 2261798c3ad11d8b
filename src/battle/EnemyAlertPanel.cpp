/*
 * Plays one of two warning sounds as soon as the panel awakes; without player data it uses the
 * ordinary one.
 */
#include "battle/EnemyAlertPanel.h"

#include "platform/Engine.h"
#include "state/PlayerData.h"

namespace battle {

void EnemyAlertPanel::Awake() {
    playerData = state::PlayerData::instancePD;
    const bool ordinary = !playerData || playerData->effectType == 0;
    auto& alert = engine().backend().EffectChannel();
    alert.SetClip(engine().resources().LoadAudio(alertSound[ordinary ? 0 : 1]));
    alert.Play();
}

}  // namespace battle
