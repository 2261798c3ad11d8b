#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace testing_support {

// A fresh data directory per test, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return dir; }

private:
    std::filesystem::path dir;
};

// An engine on the headless backend with the project's resources (or another folder) and a
// fresh data directory (or `dataDir`, to start again on what an earlier engine left).
struct TestEngine {
    explicit TestEngine(std::filesystem::path resources = RERAD_SOURCE_DIR "/resources", uint32_t seed = 1,
                        std::filesystem::path dataDir = {});

    void Frames(int count);
    void Seconds(double seconds) { engine->Advance(seconds); }
    platform::HeadlessBackend& backend() { return *headless; }

    TempDir data;
    platform::HeadlessBackend* headless;
    std::unique_ptr<platform::Engine> engine;
};

}  // namespace testing_support
