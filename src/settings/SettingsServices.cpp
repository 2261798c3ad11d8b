/*
 * Hangs a child node that carries the PlayerSettings component under the given services root.
 */
#include "settings/SettingsServices.h"

#include "platform/Node.h"
#include "settings/PlayerSettings.h"

namespace settings {

void AddSettingsServices(platform::Node& servicesRoot) {
    servicesRoot.AddChild("PlayerSettings").AddComponent<PlayerSettings>();
}

}  // namespace settings
