#pragma once

namespace platform {
class Node;
}

namespace field {

class MoveManager;

// The field screen: the floor's rows in perspective, the player's marker and hand, the status
// bar, and the panels that open over them. The floor map is read first, so a missing or broken
// floor stops the program before anything of the screen exists.
MoveManager& BuildFieldScreen(platform::Node& screenRoot);

}  // namespace field
