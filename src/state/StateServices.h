#pragma once

namespace platform {
class Node;
}

namespace state {

// The profile and the run state, in start-up order (GameData, then PlayerData).
void AddStateServices(platform::Node& servicesRoot);

}  // namespace state
