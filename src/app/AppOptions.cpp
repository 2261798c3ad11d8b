/*
 * Turns the command line into AppOptions and supplies the folders to use when none is named.
 * ParseOptions walks the arguments once, storing each option as it is read, and checks which
 * options go together only at the end, so their order on the line does not matter. The Default
 * functions are separate from parsing: an empty path in AppOptions tells the caller to ask them.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace app {

const char* const kUsage =
    "usage: rerad [--headless] [--script FILE] [--seed N] [--data-dir DIR] [--resources DIR] [--developer]\n"
    "       rerad [--headless] --replay FILE\n"
    "       rerad [--data-dir DIR] --export-save SLOT FILE | --import-save FILE SLOT\n"
    "  --headless       run without a window on the virtual clock (needs --script)\n"
    "  --script FILE    play the steps of FILE, then exit (0: all passed, 1: a step failed)\n"
    "  --seed N         seed the random generator, so a run repeats exactly\n"
    "  --data-dir DIR   keep the save file and preferences in DIR\n"
    "  --resources DIR  load the game's resources from DIR\n"
    "  --developer      show the developer's entries on the title (テストバトル, テストメニュー)\n"
    "  --help-script    print the steps a script may use\n"
    "  --replay FILE    play a recorded run again, frame for frame, and say where it parts\n"
    "  --export-save SLOT FILE  write save slot SLOT (1 to 5) as a save code to FILE\n"
    "  --import-save FILE SLOT  read the save code in FILE into slot SLOT (asks before replacing)\n";

// On false, o may already hold the options that came before the bad one, so the caller must not
// run with it. An option given twice keeps its last value.
bool ParseOptions(int argc, char** argv, AppOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An empty value is refused too: for --data-dir it would mean the player's own saves.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc || *argv[i + 1] == '\0') {
                error = std::string(arg) + " needs a value";
                return false;
            }
            // Moves i onto the value, so the loop's own ++i goes on to the next option instead of
            // reading the value as one.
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
        } else if (arg == "--replay") {
            if (!value(v)) return false;
            o.replay = v;
        } else if (arg == "--export-save" || arg == "--import-save") {
            const bool exporting = arg == "--export-save";
            std::string slot, file;
            // The || runs left to right, so the first argument is taken before the second: slot
            // then file for an export, file then slot for an import.
            if (!value(exporting ? slot : file) || !value(exporting ? file : slot)) {
                error = std::string(arg) + (exporting ? " needs SLOT FILE" : " needs FILE SLOT");
                return false;
            }
            // Exactly one digit is accepted, so "10" and "03" are refused, and slot[0] - '0' below
            // turns '3' into 3.
            if (slot.size() != 1 || slot[0] < '1' || slot[0] > '5') {
                error = "a save slot is 1 to 5, not " + slot;
                return false;
            }
            (exporting ? o.exportSlot : o.importSlot) = slot[0] - '0';
            o.saveCodeFile = file;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            uint32_t seed = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            // from_chars stops at the first character that is no digit, so "12x" reads 12 and only
            // the end check refuses it. "4294967296" fails through ec as too large for 32 bits,
            // and "-1" because an unsigned read takes no sign.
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
    // Each term counts as 0 or 1: a script together with a replay gives 2 and is refused, while
    // none at all is the plain game.
    const int modes = !o.script.empty() + !o.replay.empty() + o.exportSlot.has_value() + o.importSlot.has_value();
    if (modes > 1) {
        error = "--script, --replay, --export-save and --import-save go one at a time";
        return false;
    }
    if (o.headless && o.script.empty() && o.replay.empty()) {
        error = "--headless needs --script FILE or --replay FILE (there is nobody to play otherwise)";
        return false;
    }
    return true;
}

std::filesystem::path DefaultResourcesDir() {
    std::error_code ec;
    // Looks for the CSV folder inside, so some other folder named resources in the working
    // directory is not taken. With ec, a failed look counts as not found instead of throwing.
    if (std::filesystem::is_directory("resources/CSV", ec)) return "resources";
    return RERAD_SOURCE_DIR "/resources";
}

std::filesystem::path DefaultDataDir(const std::string& publisher, const std::string& product) {
    std::filesystem::path base;
    // A variable that is set but empty counts as unset. With only HOME=/home/player the result is
    // /home/player/.local/share/publisher/product.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local/share";
    else
        base = ".";
    return base / publisher / product;
}

}  // namespace app
