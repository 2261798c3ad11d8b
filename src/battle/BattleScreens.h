#pragma once

namespace platform {
class Engine;
}

namespace battle {

// "Battle".
void RegisterBattleScreens(platform::Engine& engine);

}  // namespace battle
