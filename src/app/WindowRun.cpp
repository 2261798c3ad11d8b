/*
 * Runs the game or a recorded replay in an SDL window. Both paths load the build settings and get
 * their backend from MakeWindow; a normal run then owns the data folder lock, the recording and
 * the engine itself, while a replay hands the backend and a pacing callback to PlayReplay. Either
 * way, a window that cannot be made gives exit code 2.
 */
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "app/DataFolderLock.h"
#include "app/GameApp.h"
#include "app/ReplayRun.h"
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

// The window for these options; null (exit code 2) with the reason on stderr. A played run
// (a script, a replay) may draw offscreen and takes the window's events between frames.
std::unique_ptr<platform::sdl::SdlBackend> MakeWindow(const platform::Resources& resources,
                                                      const content::BuildSettings& build, bool played) {
    // getenv gives null for an unset variable, and a std::string must not be built from null, so
    // an empty string is passed instead.
    const char* environmentFont = std::getenv("RERAD_FONT");
    std::string error;
    auto face = platform::sdl::FontLocator::Locate(environmentFont ? environmentFont : "", build.font,
                                                   resources.Root(), error);
    if (!face) {
        std::cerr << "rerad: " << error << "\n";
        return nullptr;
    }
    platform::sdl::SdlBackendOptions backendOptions;
    backendOptions.font = *face;
    backendOptions.drainEventsOnRender = played;
    backendOptions.endsWithProcess = true;
    backendOptions.silentOnDummyDriver = true;
    // Scripts can draw and take screenshots on a machine without a display.
    if (const char* offscreen = std::getenv("RERAD_OFFSCREEN"); offscreen && std::string(offscreen) == "1") {
        // Offscreen drawing is for played runs only: with nothing to see or click, a run by hand
        // could not be steered. A replay passes `played` as true and so may use it too.
        if (!played) {
            std::cerr << "rerad: RERAD_OFFSCREEN=1 draws no window, so it needs --script FILE\n";
            return nullptr;
        }
        backendOptions.offscreen = true;
    }
    // A backend that throws while being set up becomes a null result, so callers have one failure
    // to check.
    try {
        return std::make_unique<platform::sdl::SdlBackend>(backendOptions);
    } catch (const std::runtime_error& e) {
        std::cerr << "rerad: " << e.what() << "\n";
        return nullptr;
    }
}

platform::Resources ResourcesOf(const AppOptions& options) {
    return platform::Resources(options.resourcesDir.empty() ? DefaultResourcesDir() : options.resourcesDir);
}

}  // namespace

int RunWindowed(const AppOptions& options) {
    const auto resources = ResourcesOf(options);
    const auto build = content::BuildSettings::Load(resources);
    const auto config = MakeEngineConfig(WithPlatformDataDir(options, build));
    std::string error;
    // The lock comes before the recording and the engine, which work on the data folder. Locals
    // are destroyed in reverse order, so the attachment goes first, then the engine and the
    // recording, and the lock is released last.
    const auto lock = DataFolderLock::Acquire(config.dataDir, error);
    if (!lock) {
        std::cerr << "rerad: " << error << "\n";
        return 2;
    }
    auto backend = MakeWindow(resources, build, !options.script.empty());
    if (!backend) return 2;
    // The engine takes over the backend below. Moving the unique_ptr does not move the object, so
    // this reference stays good for the window loop while the engine lives.
    platform::sdl::SdlBackend& window = *backend;
    RunRecording recording(config);
    platform::Engine engine(config, std::move(backend));
    const auto attached = recording.Attach(engine);
    RegisterGame(engine);
    int code = 0;
    if (!options.script.empty())
        code = RunScript(engine, options.script);
    else
        platform::sdl::WindowLoop(engine, window).Run();
    // Runs while the engine is still attached and the folder still locked. The returned path is
    // ignored, so a replay that could not be written leaves the exit code as it was.
    recording.Save();
    return code;
}

int PlayReplayInWindow(const AppOptions& options, const platform::Replay& replay) {
    const auto resources = ResourcesOf(options);
    auto backend = MakeWindow(resources, content::BuildSettings::Load(resources), true);
    if (!backend) return 2;
    // Each frame stays on screen as long as it lasted when it was recorded.
    auto pace = [next = std::chrono::steady_clock::now()](float dt) mutable {
        // The deadline grows by dt from the previous deadline, not from the current time, so work
        // done in a frame does not add up as drift: with dt at 0.016 s and 5 ms of work, about 11
        // ms are slept. After a late frame the sleep returns at once until the pace is caught up.
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(dt));
        std::this_thread::sleep_until(next);
    };
    return PlayReplay(options, replay, std::move(backend), pace);
}

}  // namespace app
