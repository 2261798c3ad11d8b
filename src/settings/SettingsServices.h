#pragma once

namespace platform {
class Node;
}

namespace settings {

// The player's settings, added before the audio services that apply them.
void AddSettingsServices(platform::Node& servicesRoot);

}  // namespace settings
