#pragma once

namespace platform {
class Node;
}

namespace battle {

class BattleManager;

// The battle screen: the monster above, the attack row in the middle, the party's numbers,
// the hand and the command buttons below, and the panels that open over them.
BattleManager& BuildBattleScreen(platform::Node& screenRoot);

}  // namespace battle
