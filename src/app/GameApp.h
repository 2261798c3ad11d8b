#pragma once

#include "app/AppOptions.h"
#include "platform/Engine.h"

namespace app {

// The network state at start: the settings' "network.online", unless RERAD_OFFLINE=1.
bool StartsOnline(bool settingOnline);

// Engine settings from the command line and resources/Settings/build.json.
platform::EngineConfig MakeEngineConfig(const AppOptions& options);

// Registers every screen of the game and queues the first one ("Start").
void RegisterGame(platform::Engine& engine);

// Plays a script to its end; the process exit code (0 passed, 1 a step failed).
int RunScript(platform::Engine& engine, const std::string& scriptPath);

// The two ways to run; each returns the process exit code.
int RunHeadless(const AppOptions& options);
int RunWindowed(const AppOptions& options);

}  // namespace app
