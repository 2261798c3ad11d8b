// Plays the whole game headless from a new game and reports what happened as JSON:
//
//     autoplay --seed N (--expeditions K | --until-clear) [--cap K] [--post-game K] [--report-memory] [--trace]
//              [--resources DIR] [--step-every-frame] [--event-log FILE] [--record FILE]
//
// The clock passes over idle frames unless --step-every-frame is given; both play the same
// game, event for event (--event-log writes the engine's events to FILE to show it).
// --record FILE writes the run's replay (rerad --headless --replay FILE plays it again).
// One progress line per expedition goes to stderr. Exit code 0 when no invariant broke (and,
// with --until-clear, the game was cleared), 1 otherwise, 2 for bad arguments.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

#include "Bot.h"
#include "app/GameApp.h"
#include "app/ReplayRun.h"
#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

int Usage(const std::string& problem) {
    std::cerr << "autoplay: " << problem << "\n"
              << "usage: autoplay --seed N (--expeditions K | --until-clear) [--cap K] [--post-game K] [--report-memory] [--trace]\n"
                 "                [--resources DIR] [--step-every-frame] [--event-log FILE] [--record FILE]\n";
    return 2;
}

bool ParseCount(const char* text, int low, int high, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    autoplay::BotOptions options;
    int seed = 1;
    std::filesystem::path resources = std::filesystem::path(RERAD_SOURCE_DIR) / "resources";
    bool stepEveryFrame = false;
    std::filesystem::path eventLogPath;
    std::filesystem::path replayPath;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--seed" && hasValue) {
            if (!ParseCount(argv[++i], 0, 1 << 30, seed)) return Usage("--seed takes a number");
        } else if (flag == "--expeditions" && hasValue) {
            if (!ParseCount(argv[++i], 1, 1000000, options.expeditions)) return Usage("--expeditions takes a count");
        } else if (flag == "--cap" && hasValue) {
            if (!ParseCount(argv[++i], 1, 1000000, options.expeditionCap)) return Usage("--cap takes a count");
        } else if (flag == "--post-game" && hasValue) {
            if (!ParseCount(argv[++i], 0, 1000000, options.postGame)) return Usage("--post-game takes a count");
        } else if (flag == "--until-clear") {
            options.untilClear = true;
        } else if (flag == "--report-memory") {
            options.reportMemory = true;
        } else if (flag == "--trace") {
            options.trace = true;
        } else if (flag == "--resources" && hasValue) {
            resources = argv[++i];
        } else if (flag == "--step-every-frame") {
            stepEveryFrame = true;
        } else if (flag == "--record" && hasValue) {
            replayPath = argv[++i];
        } else if (flag == "--event-log" && hasValue) {
            eventLogPath = argv[++i];
        } else {
            return Usage("unknown argument " + flag);
        }
    }

    // Every run starts from nothing: its own save folder, removed at the end.
    const auto dataDir = std::filesystem::temp_directory_path() /
                         ("rerad-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    app::AppOptions appOptions;
    appOptions.seed = static_cast<uint32_t>(seed);
    appOptions.dataDir = dataDir;
    appOptions.resourcesDir = resources;

    std::ofstream eventLog;
    if (!eventLogPath.empty()) {
        eventLog.open(eventLogPath, std::ios::binary | std::ios::trunc);
        if (!eventLog) return Usage("cannot write the event log " + eventLogPath.string());
    }

    int code = 0;
    try {
        const auto config = app::MakeEngineConfig(appOptions);
        std::optional<app::RunRecording> recording;
        if (!replayPath.empty()) recording.emplace(config);
        platform::Engine engine(config, std::make_unique<platform::HeadlessBackend>());
        std::optional<app::RunRecording::Attachment> attached;
        if (recording) attached.emplace(*recording, engine);
        engine.SetSkipIdleFrames(!stepEveryFrame);
        if (eventLog.is_open()) engine.SetEventLog([&eventLog](const std::string& line) { eventLog << line << '\n'; });
        app::RegisterGame(engine);
        engine.Frame(1.0f / 60);
        autoplay::Bot bot(engine, options);
        const auto started = std::clock();
        auto report = bot.Play();
        report["seed"] = seed;
        report["cpuSeconds"] = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
        if (recording && recording->Save(replayPath).empty()) code = 2;
        std::cout << report.dump(2) << "\n";
        if (code == 0) code = report["violations"].empty() ? 0 : 1;
    } catch (const platform::ContentError& e) {
        std::cerr << e.what() << "\n";
        code = 2;
    }
    std::filesystem::remove_all(dataDir);
    return code;
}
