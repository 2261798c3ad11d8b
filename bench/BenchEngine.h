#pragma once

// What every benchmark starts from: the project's resources and a headless engine on the title.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/StartScreen.h"
#include "platform/Engine.h"

namespace bench {

// RERAD_RESOURCES, or the project's own resources.
inline std::filesystem::path ResourcesRoot() {
    if (const char* root = std::getenv("RERAD_RESOURCES")) return root;
    return std::filesystem::path(RERAD_SOURCE_DIR) / "resources";
}

// A headless engine that reached the title (a screen loaded before the start-up connection
// ends would be replaced by it), seed 1, saving into a temporary folder of its own.
inline std::unique_ptr<platform::Engine> EngineAtTitle(const std::string& dataFolder) {
    platform::EngineConfig config;
    config.resourcesDir = ResourcesRoot();
    config.dataDir = std::filesystem::temp_directory_path() / dataFolder;
    config.seed = 1;
    auto engine = app::StartHeadlessToTitle(config);
    if (!engine) throw std::runtime_error("the title did not open");
    return engine;
}

}  // namespace bench
