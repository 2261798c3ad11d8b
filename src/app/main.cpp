/*
 * Parses the command line and hands the run to one mode, whose result becomes the exit code. Bad
 * options and broken game content both end with code 2 and a message on stderr.
 */
#include <iostream>

#include "app/GameApp.h"
#include "app/ReplayRun.h"
#include "app/SaveTransfer.h"
#include "platform/ContentError.h"
#include "platform/ScriptRunner.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    std::string error;
    if (!app::ParseOptions(argc, argv, options, error)) {
        std::cerr << "rerad: " << error << "\n" << app::kUsage;
        return 2;
    }
    if (options.helpScript) {
        std::cout << platform::ScriptRunner::StepTable();
        return 0;
    }
    if (options.help) {
        std::cout << app::kUsage;
        return 0;
    }
    try {
        // The first match wins: export comes before replay, and replay before import. The headless
        // or windowed game runs only when none of them is asked for.
        if (options.exportSlot) return app::RunExportSave(options, std::cout, std::cerr);
        if (!options.replay.empty()) return app::RunReplay(options, app::PlayReplayInWindow);
        if (options.importSlot) return app::RunImportSave(options, std::cin, std::cout, std::cerr);
        return options.headless ? app::RunHeadless(options) : app::RunWindowed(options);
    } catch (const platform::ContentError& e) {
        std::cerr << "rerad: the game's content is broken: " << e.what() << "\n";
        return 2;
    }
}
