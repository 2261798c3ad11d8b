// The script runner on any text: a step may fail with FILE:LINE: reason, never crash or hang.
// Waits are capped at a second here, so that each input runs quickly.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzWorkDir.h"
#include "platform/Engine.h"
#include "platform/ScriptRunner.h"
#include "platform/headless/HeadlessBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<platform::Engine> engine = [] {
        platform::EngineConfig config;
        config.resourcesDir = RERAD_RESOURCES;
        config.dataDir = FuzzWorkDir("script");
        config.seed = 1;
        return std::make_unique<platform::Engine>(config, std::make_unique<platform::HeadlessBackend>());
    }();
    std::ostringstream out;
    platform::ScriptRunner runner(*engine, out);
    runner.maxStepSeconds = 1;
    std::string error;
    runner.Run(std::string(reinterpret_cast<const char*>(data), size), "fuzz.script", error);
    return 0;
}
