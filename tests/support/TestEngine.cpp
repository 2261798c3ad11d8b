/*
 * Gives tests scratch directories of their own and an engine on a headless backend, stepped at 60
 * frames a second.
 */
#include "support/TestEngine.h"

#include <atomic>
#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, the counter the directories
    // within one.
    dir = std::filesystem::temp_directory_path() /
          ("rerad-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
}

TempDir::~TempDir() {
    // With an error code a failed removal is ignored instead of throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TestEngine::TestEngine(std::filesystem::path resources, uint32_t seed, std::filesystem::path dataDir) {
    platform::EngineConfig config;
    config.resourcesDir = std::move(resources);
    config.dataDir = dataDir.empty() ? data.path() : std::move(dataDir);
    config.seed = seed;
    auto backend = std::make_unique<platform::HeadlessBackend>();
    // Taken before the move, after which the engine owns the backend.
    headless = backend.get();
    engine = std::make_unique<platform::Engine>(config, std::move(backend));
}

void TestEngine::Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame(1.0f / 60);
}

}  // namespace testing_support
