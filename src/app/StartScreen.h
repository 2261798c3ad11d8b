#pragma once

#include "platform/Engine.h"

namespace app {

// The first screen: it brings the long-lived services onto the persistent root, runs their
// set-up in the fixed start-up order, and then opens the title screen.
void RegisterStartScreen(platform::Engine& engine);

}  // namespace app
