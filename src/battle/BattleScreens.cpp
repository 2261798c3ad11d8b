/*
 * Ties the screen name Battle to the builder that fills its root node.
 */
#include "battle/BattleScreens.h"

#include "battle/BattleLayout.h"
#include "platform/Engine.h"

namespace battle {

void RegisterBattleScreens(platform::Engine& engine) {
    engine.RegisterScreen("Battle", [](platform::Node& root) { BuildBattleScreen(root); });
}

}  // namespace battle
