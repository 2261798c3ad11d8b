#include "battle/BattleScreens.h"

#include "platform/Engine.h"

namespace battle {

void RegisterBattleScreens(platform::Engine&) {}

}  // namespace battle
