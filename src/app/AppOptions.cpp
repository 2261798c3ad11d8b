#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace app {

const char* const kUsage =
    "usage: rerad [--headless] [--script FILE] [--seed N] [--data-dir DIR] [--resources DIR] [--developer]\n"
    "  --headless       run without a window on the virtual clock (needs --script)\n"
    "  --script FILE    play the steps of FILE, then exit (0: all passed, 1: a step failed)\n"
    "  --seed N         seed the random generator, so a run repeats exactly\n"
    "  --data-dir DIR   keep the save file and preferences in DIR\n"
    "  --resources DIR  load the game's resources from DIR\n"
    "  --developer      show the developer's entries on the title (テストバトル, テストメニュー)\n"
    "  --help-script    print the steps a script may use\n";

bool ParseOptions(int argc, char** argv, AppOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An empty value is refused too: for --data-dir it would mean the player's own saves.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc || *argv[i + 1] == '\0') {
                error = std::string(arg) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--developer") {
            o.developer = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--help-script") {
            o.helpScript = true;
        } else if (arg == "--script") {
            if (!value(o.script)) return false;
        } else if (arg == "--data-dir") {
            if (!value(v)) return false;
            o.dataDir = v;
        } else if (arg == "--resources") {
            if (!value(v)) return false;
            o.resourcesDir = v;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            uint32_t seed = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc{} || end != v.data() + v.size()) {
                error = "--seed takes a whole number from 0 to 4294967295, not " + v;
                return false;
            }
            o.seed = seed;
        } else {
            error = "unknown argument " + std::string(arg);
            return false;
        }
    }
    if (o.headless && o.script.empty()) {
        error = "--headless needs --script FILE (there is nobody to play otherwise)";
        return false;
    }
    return true;
}

std::filesystem::path DefaultResourcesDir() {
    std::error_code ec;
    if (std::filesystem::is_directory("resources/CSV", ec)) return "resources";
    return RERAD_SOURCE_DIR "/resources";
}

std::filesystem::path DefaultDataDir(const std::string& publisher, const std::string& product) {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local/share";
    else
        base = ".";
    return base / publisher / product;
}

}  // namespace app
