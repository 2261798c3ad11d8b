#pragma once

#include <memory>

#include "platform/Engine.h"

namespace app {

// The first screen: it brings the long-lived services onto the persistent root, runs their
// set-up in the fixed start-up order, and then opens the title screen.
void RegisterStartScreen(platform::Engine& engine);

// A game on the headless backend brought up as the program brings it up, standing on the
// title (the data folder is made if missing): for the benchmarks and tools that play without
// a window. Null when the title did not open within 10 s of game time.
std::unique_ptr<platform::Engine> StartHeadlessToTitle(platform::EngineConfig config);

}  // namespace app
