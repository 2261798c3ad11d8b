/*
 * Records runs and plays them back. A RunRecording captures the seed, settings and data files when
 * it is built, Bind connects its recorder to the engine, and the text is written by Save at a
 * normal end or by SaveOnDeath when the run breaks off. For playback, RunReplay loads a file and
 * refuses another build or other content, then PlayReplay lays the recorded files out in a
 * temporary folder and compares the runs. The death handlers find their recording through
 * activeRecording, so they serve one recording at a time.
 */
#include "app/ReplayRun.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <random>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "BuildId.h"
#include "app/GameApp.h"
#include "platform/FileStore.h"
#include "platform/OutsideFile.h"
#include "platform/headless/HeadlessBackend.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr const char* kReplayExtension = ".replay";
// The data directory's files go into the replay up to this much; the rest of the cap is for
// the run itself.
constexpr std::uintmax_t kStartFilesBudget = platform::ReplayRecorder::kMaxBytes / 2;

// Folders of the data directory a replay leaves out: the replays themselves, and the store's
// signing key, a secret (a replay makes its own key; receipts are checked with it alike).
bool LeftOut(const fs::path& relative) {
    // Only the first path component is compared: "store/a" is left out, while "a/store" is not.
    const auto first = relative.begin()->string();
    const auto name = relative.filename().string();
    // ".unreadable" counts anywhere in the name, so a copy with something after it is left out
    // too, while ".tmp" must end the name.
    return first == "replays" || first == "store" || name.find(".unreadable") != std::string::npos ||
           name.ends_with(".tmp");
}

// Collects the files as pairs of relative path and bytes. A missing folder gives an empty list,
// and a file that cannot be read or does not fit is reported and passed over, so recording still
// starts.
std::vector<std::pair<std::string, std::string>> StartFiles(const fs::path& dataDir) {
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code ec;
    if (dataDir.empty() || !fs::is_directory(dataDir, ec)) return files;
    std::uintmax_t used = 0;
    for (auto it = fs::recursive_directory_iterator(dataDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Depth 0 is the data folder itself and depth 1 its direct subfolders; files further down
        // are not taken.
        if (it.depth() > 1 || !it->is_regular_file(ec)) continue;
        const auto relative = fs::relative(it->path(), dataDir, ec).generic_string();
        if (ec || LeftOut(relative) || !platform::IsSafeDataPath(relative)) continue;
        std::string error;
        // The limit is what earlier files left of the budget, so one large file can be left out
        // while smaller ones after it still fit.
        auto bytes = platform::ReadOutsideFile(it->path(), kStartFilesBudget - used, error);
        if (!bytes) {
            std::cerr << "rerad: the replay leaves out " << relative << " (" << error << ")\n";
            continue;
        }
        used += bytes->size();
        files.emplace_back(relative, std::move(*bytes));
    }
    // Directory order is up to the file system; sorting makes the same files give the same list.
    std::sort(files.begin(), files.end());
    return files;
}

// The fields run from year to second with fixed widths, so sorting by name sorts by local time.
// The process id tells apart two games that start in the same second.
std::string Stamp() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, so March, stored as 2, is written 03.
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d-%d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(::getpid()));
    return text;
}

// Oldest first (the names start with the time), so the surplus is at the front.
void KeepNewest(const fs::path& folder, int keep) {
    std::vector<fs::path> replays;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == kReplayExtension) replays.push_back(entry.path());
    std::sort(replays.begin(), replays.end());
    // With 5 replays and keep 3, i = 0 and 1 are removed and the loop stops at 2 + 3 = 5. Adding
    // keep to i, rather than subtracting it from the size, avoids wrapping below zero when there
    // are fewer replays than keep.
    for (std::size_t i = 0; i + static_cast<std::size_t>(keep) < replays.size(); ++i) fs::remove(replays[i], ec);
}

// The one recording of this process, for the death handlers.
RunRecording* activeRecording = nullptr;
// Filled when the recording starts, so the death handler has its file name ready and need not
// build one.
char deathPath[4096];

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
// The handlers there were before ours (a sanitizer's, or the default), which then take over.
struct sigaction previousHandlers[std::size(kFatalSignals)];

// Saves the replay, puts the earlier handler back and raises the signal again. The signal stays
// blocked while this handler runs, so the raised one arrives on return and meets the earlier
// handler, which ends the process or reports as it would have without a recording.
void OnFatalSignal(int signal) {
    RunRecording::SaveOnDeath(strsignal(signal));
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        if (kFatalSignals[i] == signal) sigaction(signal, &previousHandlers[i], nullptr);
    std::raise(signal);
}

}  // namespace

std::string BuildId() { return RERAD_BUILD_ID; }

// Hashes the relative path and bytes of each file under the folder, so a renamed, added or changed
// file gives another id, while moving the whole folder does not. A file that cannot be read counts
// as empty.
std::string ContentId(const fs::path& resourcesDir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(resourcesDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // The hash depends on order, and directory order can differ between machines.
    std::sort(files.begin(), files.end());
    uint64_t hash = platform::Fnv1a("");
    for (auto& file : files) {
        // The zero byte marks where the name ends, so name "ab" with content "c" does not hash
        // like name "a" with content "bc".
        hash = platform::Fnv1a(fs::relative(file, resourcesDir, ec).generic_string() + '\0', hash);
        hash = platform::Fnv1a(platform::ReadWholeFile(file).value_or(""), hash);
    }
    // 64 bits make 16 hexadecimal digits, plus the closing zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Captures the start state, so it must run before anything changes the data folder. Nothing is
// recorded until Bind gives it an engine.
RunRecording::RunRecording(const platform::EngineConfig& config) : dataDir(config.dataDir) {
    platform::Replay start;
    start.build = BuildId();
    start.content = ContentId(config.resourcesDir);
    start.seed = config.seed.value_or(0);
    start.online = config.online;
    start.developer = config.developer;
    start.files = StartFiles(config.dataDir);
    recorder = std::make_unique<platform::ReplayRecorder>(start);
    activeRecording = this;
    const auto path = (dataDir / "replays" / (Stamp() + "-died" + kReplayExtension)).string();
    std::snprintf(deathPath, sizeof deathPath, "%s", path.c_str());
    static bool handlersInstalled = false;
    // Installed once per process. A second pass would store OnFatalSignal as its own previous
    // handler, and raising the signal again would come back to it without end.
    if (!std::exchange(handlersInstalled, true)) {
        struct sigaction ours {};
        ours.sa_handler = OnFatalSignal;
        sigemptyset(&ours.sa_mask);
        for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
            sigaction(kFatalSignals[i], &ours, &previousHandlers[i]);
    }
    // The abort raises SIGABRT and so enters OnFatalSignal as well, but SaveOnDeath has cleared
    // activeRecording by then and the replay is not written twice.
    std::set_terminate([] {
        RunRecording::SaveOnDeath("an uncaught exception");
        std::abort();
    });
}

RunRecording::~RunRecording() {
    Detach();
    // A newer recording may have taken the place, and it must stay reachable for the handlers.
    if (activeRecording == this) activeRecording = nullptr;
}

void RunRecording::Detach() {
    // Broken content (or any error) that ends the run on its way out of it, while the engine
    // is still there to give the state it ended in.
    if (std::uncaught_exceptions() > 0 && activeRecording == this) SaveOnDeath("an error in mid-run");
    // The engine holds a plain pointer to the recorder, so it is cleared before the recorder can
    // go. After this, Save and SaveOnDeath find no engine and write nothing.
    if (engine) engine->SetReplayTap(nullptr);
    engine = nullptr;
}

// RERAD_REPLAY_STATES=FILE writes the state at every checkpoint to FILE, one line each: the
// same for a recording and for its playback, so a diff of the two shows what parted.
static void LogCheckpoints(platform::ReplayTap& tap) {
    const char* file = std::getenv("RERAD_REPLAY_STATES");
    if (!file || !*file) return;
    // A std::function needs a callable that can be copied, which a stream is not, so the callback
    // shares it. The file closes when the last copy of the callback goes.
    auto log = std::make_shared<std::ofstream>(file, std::ios::binary | std::ios::trunc);
    tap.onCheckpoint = [log](uint64_t frame, const std::string& state) { *log << frame << ' ' << state << '\n'; };
}

// The checkpoint log is set up before the engine gets the tap, so it is in place from the first
// checkpoint.
void RunRecording::Bind(platform::Engine& e) {
    engine = &e;
    LogCheckpoints(*recorder);
    engine->SetReplayTap(recorder.get());
}

fs::path RunRecording::Write(const std::string& text, const std::string& suffix) {
    const auto folder = dataDir / "replays";
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Leaves room for the replay about to be written, so the folder ends at kKeptReplays. Replays
    // of runs that died have the same extension and count too.
    KeepNewest(folder, kKeptReplays - 1);
    const auto path = folder / (Stamp() + suffix + kReplayExtension);
    if (auto written = platform::WriteFileAtomic(path, text); !written.ok) {
        std::cerr << "rerad: the replay was not written: " << written.error << "\n";
        return {};
    }
    return path;
}

// Without a file name the replay goes to the data folder's replays, where old ones are pruned; a
// named file is written as given and prunes nothing. An empty path means nothing was written,
// either because no engine is attached or because the write failed.
fs::path RunRecording::Save(const fs::path& file) {
    if (!engine || (dataDir.empty() && file.empty())) return {};
    if (recorder->Cut())
        std::cerr << "rerad: the replay reached " << platform::ReplayRecorder::kMaxBytes
                  << " bytes and holds the start of the run only\n";
    const std::string text = recorder->Finish(*engine);
    if (file.empty()) return Write(text, "");
    if (auto written = platform::WriteFileAtomic(file, text); !written.ok) {
        std::cerr << "rerad: the replay was not written: " << written.error << "\n";
        return {};
    }
    return file;
}

// The replay text is made with the allocator, which a crash may have broken; the attempt is
// still worth more than no replay. The file is written with plain system calls.
void RunRecording::SaveOnDeath(const char* why) {
    RunRecording* recording = activeRecording;
    // Cleared before any work, so a second fault while the text is being made finds no recording
    // and does not start over.
    activeRecording = nullptr;
    if (!recording || !recording->engine) return;
    // Takes the text recorded so far instead of calling Finish, which needs an engine still fit to
    // be read.
    const std::string text = recording->recorder->TextSoFar();
    std::error_code ec;
    fs::create_directories(recording->dataDir / "replays", ec);
    const int fd = ::open(deathPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text, so the loop goes on from done. A write that fails
        // ends it and keeps the part already on disk.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    std::fprintf(stderr, "rerad: the game stopped (%s); the replay of this run is %s\n", why, deathPath);
}

namespace {

std::optional<platform::Replay> LoadReplay(const fs::path& file, std::string& error) {
    // The extra 4096 bytes leave some room above the recorder's own cap.
    auto text = platform::ReadOutsideFile(file, platform::ReplayRecorder::kMaxBytes + 4096, error);
    if (!text) return std::nullopt;
    auto replay = platform::ParseReplay(*text, error);
    if (!replay) error = file.string() + ": " + error;
    return replay;
}

// A fresh data directory holding the recorded files, removed when the playback ends.
struct PlaybackDir {
    fs::path path;
    explicit PlaybackDir(const platform::Replay& replay) {
        std::string pattern = (fs::temp_directory_path() / "rerad-replay-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself, so pattern holds the real folder
        // name afterwards.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the playback");
        path = pattern;
        for (auto& [relative, bytes] : replay.files) {
            // Recorded paths are joined as they stand, and an absolute one would replace the
            // folder altogether, so this relies on ParseReplay letting through only paths that
            // IsSafeDataPath accepts.
            fs::create_directories((path / relative).parent_path());
            std::ofstream(path / relative, std::ios::binary) << bytes;
        }
    }
    ~PlaybackDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

// Runs the game again from the recorded start and returns 0 when the runs agree, 1 when they part.
// The backend decides between window and headless, and an empty onFrame means nobody follows the
// frames.
int PlayReplay(const AppOptions& options, const platform::Replay& replay,
               std::unique_ptr<platform::Backend> backend, const std::function<void(float)>& onFrame) {
    // Declared first, so the folder outlives the engine that uses it.
    PlaybackDir dir(replay);
    AppOptions played = options;
    played.dataDir = dir.path;
    played.seed = replay.seed;
    platform::EngineConfig config = MakeEngineConfig(played);
    // Set after MakeEngineConfig, which fills both from this machine's settings, environment and
    // command line; the recorded values must win or the runs would part for that reason alone.
    config.online = replay.online;
    config.developer = replay.developer;
    platform::Engine engine(config, std::move(backend));
    platform::ReplayPlayer player(replay);
    LogCheckpoints(player);
    // In place before RegisterGame queues the first screen, in the same order as in a recorded
    // run.
    engine.SetReplayTap(&player);
    engine.SetSkipIdleFrames(true);
    RegisterGame(engine);
    const auto outcome = player.Play(engine, static_cast<bool>(onFrame), onFrame);
    // The player is destroyed before the engine, which must not keep a pointer to it.
    engine.SetReplayTap(nullptr);
    if (!outcome.same) {
        std::printf("replay: the runs part at frame %llu (%.3f s of game time): %s\n",
                    static_cast<unsigned long long>(outcome.frame), outcome.time, outcome.reason.c_str());
        return 1;
    }
    // A recording that was cut or has no final hash can only vouch for the frames it holds, so
    // agreement up to that point still counts as the same run.
    if (replay.cut || !replay.finalHash)
        std::printf("replay: the same run up to frame %llu, where the recording stops (%s)\n",
                    static_cast<unsigned long long>(outcome.frame),
                    replay.cut ? "it reached its size cap" : "the run died there");
    else
        std::printf("replay: the same run to its end at frame %llu (%.3f s of game time)\n",
                    static_cast<unsigned long long>(outcome.frame), outcome.time);
    return 0;
}

// Returns 2 when the replay is refused before any engine is made, which keeps that apart from the
// 1 for runs that part.
int RunReplay(const AppOptions& options, WindowReplayer inWindow) {
    std::string error;
    auto replay = LoadReplay(options.replay, error);
    if (!replay) {
        std::cerr << "rerad: not a replay: " << error << "\n";
        return 2;
    }
    const auto resources = options.resourcesDir.empty() ? DefaultResourcesDir() : options.resourcesDir;
    // Checked before the content, since comparing two ids is quick while ContentId reads every
    // resource file.
    if (replay->build != BuildId()) {
        std::cerr << "rerad: this replay was recorded by build " << replay->build << ", and this is build " << BuildId()
                  << ": it plays only on its own build\n";
        return 2;
    }
    if (replay->content != ContentId(resources)) {
        std::cerr << "rerad: this replay was recorded with other game content (" << replay->content
                  << "): it plays only with the content it was recorded with\n";
        return 2;
    }
    if (options.headless) return PlayReplay(options, *replay, std::make_unique<platform::HeadlessBackend>(), {});
    return inWindow(options, *replay);
}

}  // namespace app
