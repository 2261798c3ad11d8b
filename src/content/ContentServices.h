#pragma once

namespace platform {
class Node;
}

namespace content {

// Puts the settings, the eight table holders and their loader under the engine's persistent
// root, one node each, named after its class. The settings are read as they are added; the
// loader fills the tables in its Start, before any screen runs.
void AddContentServices(platform::Node& servicesRoot);

}  // namespace content
