#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "platform/Engine.h"

namespace app {

// The build and content a replay belongs to: the commit the program was built from, and a
// hash of every resource file (a replay of other tables or maps would part at once).
std::string BuildId();
std::string ContentId(const std::filesystem::path& resourcesDir);

// The replay of one run: made before the engine (it keeps the data directory's files as they
// were at start), attached to it, and written to replays/ of the data directory at the end or
// when the program dies. The last kKeptReplays replays are kept.
class RunRecording {
public:
    static constexpr int kKeptReplays = 10;

    explicit RunRecording(const platform::EngineConfig& config);
    ~RunRecording();
    RunRecording(const RunRecording&) = delete;
    RunRecording& operator=(const RunRecording&) = delete;

    // While the returned guard lives, the engine's input and checkpoints are recorded. The
    // recording is made before the engine (it keeps the data folder as the run found it), so
    // the guard is what lets go of the engine: keep it after the engine, and it goes first.
    class Attachment {
    public:
        Attachment(RunRecording& recording, platform::Engine& engine) : recording(recording) { recording.Bind(engine); }
        ~Attachment() { recording.Detach(); }
        Attachment(const Attachment&) = delete;
        Attachment& operator=(const Attachment&) = delete;

    private:
        RunRecording& recording;
    };
    [[nodiscard]] Attachment Attach(platform::Engine& engine) { return Attachment(*this, engine); }
    // Writes the finished replay to replays/ (or to `file`); the path, or empty with a line
    // on stderr when it could not.
    std::filesystem::path Save(const std::filesystem::path& file = {});
    std::size_t Bytes() const { return recorder->Bytes(); }
    // The replay of the run so far, ended with the state now (the page's 「不具合を報告」).
    std::string TextNow() const { return engine ? recorder->Finish(*engine) : recorder->TextSoFar(); }

    // Writes the replay of the run so far beside the save and names it on stderr: for a
    // signal, an uncaught exception or broken content in mid-run. Safe to call once at most.
    static void SaveOnDeath(const char* why);

private:
    void Bind(platform::Engine& engine);
    void Detach();
    std::filesystem::path Write(const std::string& text, const std::string& suffix);

    std::filesystem::path dataDir;
    std::unique_ptr<platform::ReplayRecorder> recorder;
    platform::Engine* engine = nullptr;
};

// Plays a loaded replay in the window (PlayReplayInWindow, where there is one).
using WindowReplayer = int (*)(const AppOptions& options, const platform::Replay& replay);

// --replay FILE: plays the run again, headless or in the window; 0 when every checkpoint and
// the end match, 1 when the runs part (the frame is named), 2 for a file that is not a
// replay of this build and content.
int RunReplay(const AppOptions& options, WindowReplayer inWindow);

// Plays a loaded replay of this build on the backend; `onFrame` (the window's drawing and
// pacing) makes every frame run. The exit code as above.
int PlayReplay(const AppOptions& options, const platform::Replay& replay, std::unique_ptr<platform::Backend> backend,
               const std::function<void(float)>& onFrame);
// The same in the window, at the recorded pace (WindowRun.cpp).
int PlayReplayInWindow(const AppOptions& options, const platform::Replay& replay);

}  // namespace app
