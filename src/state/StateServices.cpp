#include "state/StateServices.h"

#include "platform/Node.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace state {

// The profile comes first: the run looks it up when it starts.
void AddStateServices(platform::Node& servicesRoot) {
    servicesRoot.AddChild("GameData").AddComponent<GameData>();
    servicesRoot.AddChild("PlayerData").AddComponent<PlayerData>();
}

}  // namespace state
