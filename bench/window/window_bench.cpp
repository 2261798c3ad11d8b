// Figures for the desktop window, measured in one run under a display (xvfb-run works):
//   start-up to the first frame shown, against a bare SDL2 program that loads the same font;
//   CPU used over 5 s while the title screen stands still;
//   time per frame of a busy screen (many images and texts), in the window and offscreen;
//   time per frame of the real field screen while it walks a floor, in the window.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/StartScreen.h"
#include "cards/TreasureInfoPanel.h"
#include "field/FieldCard.h"
#include "field/FieldInfoPanel.h"
#include "field/MoveManager.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/dialogue/DialogueRunner.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlBackend.h"
#include "state/PlayerData.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kStartupRuns = 15;

struct StartupTimes {
    double firstFrame = 0;  // seconds from starting the program to its "first frame shown" line
    double exit = 0;        // to the end of the whole process
};

// Starts the program with its output on a pipe. The caller reads it and waits for the end.
pid_t SpawnReading(const std::vector<std::string>& args, int& output) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output = out[0];
    return pid;
}

// Reads the program's output until `line` shows; false when the output ends first.
bool ReadUntil(int output, const std::string& line) {
    std::string seen;
    char buffer[256];
    for (ssize_t n; (n = read(output, buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find(line) != std::string::npos) return true;
    }
    return false;
}

StartupTimes TimeStartup(const std::vector<std::string>& args) {
    const auto start = Clock::now();
    int output = -1;
    const pid_t pid = SpawnReading(args, output);
    StartupTimes times;
    const bool shown = ReadUntil(output, "first frame shown");
    times.firstFrame = std::chrono::duration<double>(Clock::now() - start).count();
    int status = 0;
    const bool ended = pid >= 0 && waitpid(pid, &status, 0) >= 0;
    times.exit = std::chrono::duration<double>(Clock::now() - start).count();
    close(output);
    if (!shown || !ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "window_bench: " << args[0] << " failed\n";
        std::exit(1);
    }
    return times;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

// The two programs alternate, so a busy moment of the machine weighs on both alike.
void StartupFigures(const platform::sdl::FontFace& face, const std::filesystem::path& dataDir) {
    std::vector<double> gameShown, bareShown, gameExit, bareExit;
    for (int i = 0; i < kStartupRuns; ++i) {
        const auto game = TimeStartup({RERAD_BINARY, "--script", FIRST_FRAME_SCRIPT, "--data-dir", dataDir.string()});
        const auto bare = TimeStartup({BARE_BINARY, face.file.string(), std::to_string(face.index)});
        gameShown.push_back(game.firstFrame);
        gameExit.push_back(game.exit);
        bareShown.push_back(bare.firstFrame);
        bareExit.push_back(bare.exit);
    }
    const double gs = Median(gameShown), bs = Median(bareShown), ge = Median(gameExit), be = Median(bareExit);
    std::printf("start-up to the first frame shown (median of %d runs): game %.1f ms, bare SDL2 + font %.1f ms, ratio %.2f\n",
                kStartupRuns, gs * 1000, bs * 1000, gs / bs);
    std::printf("whole process, start to first frame and exit (median of %d runs): game %.1f ms, bare %.1f ms, ratio %.2f\n",
                kStartupRuns, ge * 1000, be * 1000, ge / be);
}

// The window is measured from the moment the title has settled (the game says so when asked
// to report its frames): the connection, the title's opening and its first draws are over.
void IdleFigures(const std::filesystem::path& dataDir) {
    constexpr int kIdleSeconds = 10;
    int output = -1;
    const auto launched = Clock::now();
    const pid_t pid = SpawnReading({RERAD_BINARY, "--data-dir", dataDir.string()}, output);
    if (!ReadUntil(output, "settled on Title")) {
        std::cerr << "window_bench: the title never settled\n";
        std::exit(1);
    }
    const double settledAfter = std::chrono::duration<double>(Clock::now() - launched).count();
    const long before = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds));
    const long after = CpuTicks(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    close(output);
    const double percent =
        static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / kIdleSeconds * 100;
    std::printf("idle CPU on the settled title (settled %.1f s after launch) over %d s: %.2f %% of a core (%ld ticks)\n",
                settledAfter, kIdleSeconds, percent, after - before);
}

// 240 images (half of them sprites, one in ten translucent), 120 texts of which 12 change
// every frame, 8 sliders.
void BuildBusyScreen(platform::Node& root, std::vector<platform::Text*>& changing) {
    using namespace platform;
    for (int i = 0; i < 240; ++i) {
        Node& n = root.AddChild("image" + std::to_string(i));
        n.position = {-330.0f + static_cast<float>(i % 12) * 60, 600.0f - static_cast<float>(i / 12) * 60};
        n.size = {56, 56};
        // Tinted like card frames; one in ten translucent, like an overlay.
        const float alpha = i % 10 == 5 ? 0.6f : 1.0f;
        n.AddComponent<Image>(i % 2 ? "two_colours" : "", Color{0.4f + 0.002f * static_cast<float>(i), 0.6f, 0.8f, alpha});
    }
    for (int i = 0; i < 120; ++i) {
        Node& n = root.AddChild("text" + std::to_string(i));
        n.position = {-240.0f + static_cast<float>(i % 4) * 160, 600.0f - static_cast<float>(i / 4) * 40};
        n.size = {150, 36};
        auto& text = n.AddComponent<Text>("攻撃力" + std::to_string(i) + "の火", 24.0f);
        if (i % 10 == 0) changing.push_back(&text);
    }
    for (int i = 0; i < 8; ++i) {
        Node& n = root.AddChild("slider" + std::to_string(i));
        n.position = {0, -500.0f + static_cast<float>(i) * 30};
        n.size = {600, 20};
        n.AddComponent<Slider>(0.0f, 1.0f, 0.1f * static_cast<float>(i));
    }
}

void BusyFrameFigures(const platform::sdl::FontFace& face, const std::filesystem::path& dataDir, bool offscreen) {
    platform::sdl::SdlBackendOptions options;
    options.font = face;
    options.offscreen = offscreen;
    options.audio = false;
    auto backend = std::make_unique<platform::sdl::SdlBackend>(options);
    std::string rendererName = "software";
    SDL_RendererInfo info;
    if (backend->Window() && SDL_GetRendererInfo(SDL_GetRenderer(backend->Window()), &info) == 0) rendererName = info.name;
    platform::EngineConfig config;
    config.resourcesDir = BENCH_SPRITES;
    config.dataDir = dataDir;
    config.seed = 1;
    platform::Engine engine(config, std::move(backend));
    std::vector<platform::Text*> changing;
    BuildBusyScreen(engine.ScreenRoot(), changing);
    std::vector<double> times;
    for (int frame = 0; frame < 330; ++frame) {
        for (auto* text : changing) text->text = "HP " + std::to_string(frame * 7 % 1000);
        const auto start = Clock::now();
        engine.Frame(1.0f / 60);
        if (frame >= 30) times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    std::printf("busy frame, %s (%s, %s): mean %.2f ms, p95 %.2f ms, max %.2f ms over %zu frames\n",
                offscreen ? "offscreen 720 x 1280" : "window 405 x 720", rendererName.c_str(),
                "240 images, 120 texts, 12 changing, 8 sliders", mean, times[times.size() * 95 / 100], times.back(),
                times.size());
}

// The field moves on by itself between choices; at a choice it takes open ground if it can,
// else anything that keeps it on the floor, and it closes panels and skips scenes.
void WalkField(platform::Engine& engine) {
    auto* field = engine.ScreenRoot().GetComponent<field::MoveManager>();
    if (!field) {
        if (engine.CurrentScreen() != "Field") engine.LoadScreen("Field");
        return;
    }
    if (field->dialogue->IsDialogueRunning()) field->dialogue->Skip();
    if (field->fieldInfoPanel->node().activeSelf()) field->fieldInfoPanel->ShowInventory();
    if (field->treasureInfoPanel->node().activeSelf()) field->treasureInfoPanel->RepositoryIn();
    if (!field->WaitingForChoice()) return;
    // Open ground first, then the panels' cards, then whatever is left.
    const auto rank = [](const field::FieldCard& card) {
        return card.fieldTypeNum == field::kEmpty ? 0 : card.fieldTypeNum >= field::kTreasure && card.fieldTypeNum <= field::kTrap ? 1 : 2;
    };
    field::FieldCard* choice = nullptr;
    for (const auto& child : field->fieldCards[0]->children()) {
        auto* card = child->IsDestroyed() ? nullptr : child->GetComponent<field::FieldCard>();
        if (card && card->Clickable() && (!choice || rank(*card) < rank(*choice))) choice = card;
    }
    if (choice) choice->Move();
}

void FieldFrameFigures(const platform::sdl::FontFace& face, const std::filesystem::path& dataDir) {
    platform::sdl::SdlBackendOptions options;
    options.font = face;
    options.audio = false;
    platform::EngineConfig config;
    config.resourcesDir = std::filesystem::path(RERAD_SOURCE_DIR) / "resources";
    config.dataDir = dataDir;
    config.seed = 1;
    platform::Engine engine(config, std::make_unique<platform::sdl::SdlBackend>(options));
    app::RegisterStartScreen(engine);
    engine.LoadScreen("Start");
    for (int frame = 0; frame < 600 && engine.CurrentScreen() != "Title"; ++frame) engine.Frame(1.0f / 60);
    auto& run = *state::PlayerData::instancePD;
    run.NewGameData();
    run.eventKey.clear();
    run.dungeonName = "Sougen";
    run.dungeonFloor = 1;
    run.PlayerPosX(2);
    run.playerPosY = 0;
    engine.LoadScreen("Field");
    std::vector<double> times;
    for (int frame = 0; frame < 1230; ++frame) {
        WalkField(engine);
        const auto start = Clock::now();
        engine.Frame(1.0f / 60);
        if (frame >= 30 && engine.CurrentScreen() == "Field") times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    std::printf("field frame, window 405 x 720 (walking 草原 1F): mean %.2f ms, p95 %.2f ms, max %.2f ms over %zu frames\n",
                mean, times[times.size() * 95 / 100], times.back(), times.size());
}

}  // namespace

int main() {
    setenv("RERAD_REPORT_FIRST_FRAME", "1", 1);
    auto face = platform::sdl::FontLocator::BestJapaneseFace();
    if (!face) {
        std::cerr << "window_bench: no Japanese font installed\n";
        return 2;
    }
    const auto dataDir = std::filesystem::temp_directory_path() / ("rerad-window-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dataDir);
    std::printf("font: %s (%s)\n", face->description.c_str(), face->file.c_str());
    StartupFigures(*face, dataDir);
    IdleFigures(dataDir);
    unsetenv("RERAD_REPORT_FIRST_FRAME");
    BusyFrameFigures(*face, dataDir, false);
    BusyFrameFigures(*face, dataDir, true);
    FieldFrameFigures(*face, dataDir);
    std::filesystem::remove_all(dataDir);
    return 0;
}
