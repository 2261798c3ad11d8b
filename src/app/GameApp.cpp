/*
 * Builds the engine's settings from options, build.json and the environment, and runs a script
 * without a window. RunHeadless goes through the whole order: settings, folder lock, recording,
 * engine, first screen, script, save.
 */
#include "app/GameApp.h"

#include <cstdlib>
#include <iostream>

#include <random>

#include "app/DataFolderLock.h"
#include "app/ReplayRun.h"
#include "app/StartScreen.h"
#include "content/GameSettings.h"
#include "platform/ScriptRunner.h"
#include "platform/headless/HeadlessBackend.h"

namespace app {

bool StartsOnline(bool settingOnline) {
    const char* offline = std::getenv("RERAD_OFFLINE");
    // Only the exact value "1" turns the network off, and the variable cannot turn it on when the
    // setting is off.
    return settingOnline && !(offline && std::string(offline) == "1");
}

platform::EngineConfig MakeEngineConfig(const AppOptions& options) {
    platform::EngineConfig config;
    config.resourcesDir = options.resourcesDir.empty() ? DefaultResourcesDir() : options.resourcesDir;
    // A seed is always chosen here, so that a replay can name it.
    config.seed = options.seed ? *options.seed : std::random_device{}();
    config.dataDir = options.dataDir;
    // Needs resourcesDir settled first, since build.json also names the publisher and product for
    // the default data folder.
    const auto build = content::BuildSettings::Load(platform::Resources(config.resourcesDir));
    if (config.dataDir.empty()) config.dataDir = DefaultDataDir(build.publisher, build.product);
    config.online = StartsOnline(build.online);
    config.developer = options.developer;
    return config;
}

void RegisterGame(platform::Engine& engine) {
    RegisterStartScreen(engine);
    engine.LoadScreen("Start");
}

int RunScript(platform::Engine& engine, const std::string& scriptPath) {
    engine.Frame(1.0f / 60);  // builds the first screen
    platform::ScriptRunner runner(engine, std::cout);
    std::string error;
    if (!runner.RunFile(scriptPath, error)) {
        std::cout.flush();
        std::cerr << error << "\n";
        return 1;
    }
    return 0;
}

int RunHeadless(const AppOptions& options) {
    const auto config = MakeEngineConfig(options);
    std::string error;
    // Taken before the recording reads the folder and, being declared first, released last.
    const auto lock = DataFolderLock::Acquire(config.dataDir, error);
    if (!lock) {
        std::cerr << "rerad: " << error << "\n";
        return 2;
    }
    // Built before the engine, so it captures the data files as they were before the run could
    // change them.
    RunRecording recording(config);
    platform::Engine engine(config, std::make_unique<platform::HeadlessBackend>());
    const auto attached = recording.Attach(engine);
    RegisterGame(engine);
    const int code = RunScript(engine, options.script);
    // A failed script is saved too, while the engine is still there for Finish.
    recording.Save();
    return code;
}

}  // namespace app
