#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "app/DataFolderLock.h"
#include "app/GameApp.h"
#include "content/GameSettings.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/WindowLoop.h"

namespace app {

namespace {

// Without --data-dir the save file lives where the platform keeps application data.
AppOptions WithPlatformDataDir(AppOptions options, const content::BuildSettings& build) {
    if (!options.dataDir.empty()) return options;
    options.dataDir = platform::sdl::SdlBackend::PreferencePath(build.publisher, build.product);
    return options;
}

}  // namespace

int RunWindowed(const AppOptions& options) {
    const platform::Resources resources(options.resourcesDir.empty() ? DefaultResourcesDir() : options.resourcesDir);
    const auto build = content::BuildSettings::Load(resources);
    const char* environmentFont = std::getenv("RERAD_FONT");
    std::string error;
    auto face = platform::sdl::FontLocator::Locate(environmentFont ? environmentFont : "", build.font,
                                                   resources.Root(), error);
    if (!face) {
        std::cerr << "rerad: " << error << "\n";
        return 2;
    }

    const auto config = MakeEngineConfig(WithPlatformDataDir(options, build));
    const auto lock = DataFolderLock::Acquire(config.dataDir, error);
    if (!lock) {
        std::cerr << "rerad: " << error << "\n";
        return 2;
    }

    platform::sdl::SdlBackendOptions backendOptions;
    backendOptions.font = *face;
    backendOptions.drainEventsOnRender = !options.script.empty();
    backendOptions.endsWithProcess = true;
    backendOptions.silentOnDummyDriver = true;
    // Scripts can draw and take screenshots on a machine without a display.
    if (const char* offscreen = std::getenv("RERAD_OFFSCREEN"); offscreen && std::string(offscreen) == "1") {
        if (options.script.empty()) {
            std::cerr << "rerad: RERAD_OFFSCREEN=1 draws no window, so it needs --script FILE\n";
            return 2;
        }
        backendOptions.offscreen = true;
    }
    std::unique_ptr<platform::sdl::SdlBackend> backend;
    try {
        backend = std::make_unique<platform::sdl::SdlBackend>(backendOptions);
    } catch (const std::runtime_error& e) {
        std::cerr << "rerad: " << e.what() << "\n";
        return 2;
    }
    platform::sdl::SdlBackend& window = *backend;
    platform::Engine engine(config, std::move(backend));
    RegisterGame(engine);
    if (!options.script.empty()) return RunScript(engine, options.script);
    platform::sdl::WindowLoop(engine, window).Run();
    return 0;
}

}  // namespace app
