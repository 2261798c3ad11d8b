#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    std::string script;
    std::optional<uint32_t> seed;
    std::filesystem::path dataDir;       // empty: the platform's persistent data directory
    std::filesystem::path resourcesDir;  // empty: found next to the program
    bool help = false;
    bool developer = false;  // the title's test entries (never on a player's title)
    bool helpScript = false;  // print the steps a script may use
    std::filesystem::path replay;  // play this replay back and compare its state hashes
    // Moving one save slot (1 to 5, as the save list shows them) to or from a save code file.
    std::optional<int> exportSlot;
    std::optional<int> importSlot;
    std::filesystem::path saveCodeFile;
};

// Parses the command line; false with a message for the player on bad arguments.
bool ParseOptions(int argc, char** argv, AppOptions& options, std::string& error);

extern const char* const kUsage;

// Where resources live when --resources is not given: ./resources, else the source tree's.
std::filesystem::path DefaultResourcesDir();

// The persistent data directory the window backend would use ($XDG_DATA_HOME/<publisher>/<product>).
std::filesystem::path DefaultDataDir(const std::string& publisher, const std::string& product);

}  // namespace app
