#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vec.h"

namespace platform {

class Engine;

// Everything a run reads from outside, so that the same build and content can play it again
// frame for frame: the identity of both, the seed, the network at start, the data directory's
// files at start, and then, in the order they came, the frame times, the finger and key
// input, the operations called by a script, the values read from the device (the clock, ids)
// and the state hashes at checkpoints.
//
// Text, one item a line ("rerad-replay 1" first):
//   build TEXT | content HEX | seed N | online 0|1 | developer 0|1 | file PATH BASE64
//   t N [DT]      N frames of DT seconds (without DT: as long as the frames before)
//   d X Y | m X Y | u X Y   finger down, moved, up at a canvas point, before the next frame
//   k             the confirm key (reads a scene on)
//   r W H         the window took this size (a note: finger points are in canvas points)
//   c NAME        an operation called
//   v KIND BASE64 a value read from outside, in the order the run asked for them
//   h HEX         the state hash here
//   cut           the recording stopped (size cap); nothing after this point was kept
//   end HEX       the state hash at the end of the run
struct Replay {
    struct Item {
        enum class Kind { Frames, Down, Move, Up, Key, Call, Checkpoint } kind;
        uint64_t count = 0;  // Frames: how many
        float dt = 0;        // Frames: each one's length
        Vec2 point;          // Down, Move, Up
        std::string name;    // Call
        uint64_t hash = 0;   // Checkpoint
    };

    std::string build;
    std::string content;
    uint32_t seed = 0;
    bool online = true;
    bool developer = false;  // the title's developer entries were shown
    std::vector<std::pair<std::string, std::string>> files;  // path in the data directory, bytes
    std::vector<Item> items;
    std::map<std::string, std::deque<std::string>> values;   // per kind, in the order asked
    bool cut = false;
    std::optional<uint64_t> finalHash;

    uint64_t FrameCount() const;
};

// A replay from outside is hostile: a text past the limits, an unknown line, a number out of
// range or a path that leaves the data directory is refused with the line and the reason.
std::optional<Replay> ParseReplay(std::string_view text, std::string& error);

// A path a replay may write into a fresh data directory: relative, at most two names deep,
// each of letters, digits, '.', '_' and '-', never "." or "..".
bool IsSafeDataPath(std::string_view path);

std::string Base64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// FNV-1a, 64 bits: the state hash of checkpoints.
uint64_t Fnv1a(std::string_view bytes, uint64_t hash = 14695981039346656037ull);

// What the engine tells a replay recorder or player as the run goes.
class ReplayTap {
public:
    virtual ~ReplayTap() = default;
    // Called with the frame and the state text at every checkpoint, when set: two such logs,
    // of the recorded run and of its playback, show what parted.
    std::function<void(uint64_t frame, const std::string& state)> onCheckpoint;
    virtual void FrameOpened(float) {}
    virtual void FrameClosed(Engine&) {}
    virtual void Pointer(char, Vec2) {}
    virtual void Key() {}
    virtual void Resized(int, int) {}
    virtual void Called(const std::string&) {}
    // A value from outside the program: the recorder reads and keeps it, the player gives
    // back the recorded one.
    virtual std::string Outside(const std::string&, const std::function<std::string()>& read) { return read(); }
};

// Keeps the replay text of the run as it goes, in memory, within a size cap.
class ReplayRecorder : public ReplayTap {
public:
    // A replay past this is cut: the run goes on unrecorded.
    static constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;
    // A state hash every this many frames (10 s at 60 frames a second), and after every frame
    // that input came before.
    static constexpr uint64_t kCheckpointEvery = 600;

    // The header: identity, seed, network and the data directory's files at start.
    explicit ReplayRecorder(const Replay& start);

    void FrameOpened(float dt) override;
    void FrameClosed(Engine& engine) override;
    void Pointer(char kind, Vec2 point) override;
    void Key() override;
    void Resized(int width, int height) override;
    void Called(const std::string& name) override;
    std::string Outside(const std::string& kind, const std::function<std::string()>& read) override;

    // The whole text so far, ended with the engine's state hash now.
    std::string Finish(Engine& engine) const;
    // The text so far without an end line (the replay of a run that died).
    std::string TextSoFar() const;
    bool Cut() const { return cut; }
    std::size_t Bytes() const { return text.size(); }

private:
    void FlushRun();
    std::string RunLine(uint64_t count) const;
    void Append(const std::string& line);

    std::string text;
    float runDt = 0;
    uint64_t runCount = 0;
    float writtenDt = 0;  // the frame time the text last named
    bool inputBeforeFrame = false;
    bool cut = false;
};

// Plays a replay on an engine that was made from its header (seed, network, files).
class ReplayPlayer : public ReplayTap {
public:
    explicit ReplayPlayer(Replay replay) : replay(std::move(replay)) {}

    struct Outcome {
        bool same = true;
        uint64_t frame = 0;      // where the runs first part (or the last frame played)
        double time = 0;
        std::string reason;      // what differed
    };
    // Runs every item; `onFrame` is called after each frame that ran (the window draws and
    // paces there). Idle frames are passed over as headless stepping does, unless every
    // frame must be drawn.
    Outcome Play(Engine& engine, bool runEveryFrame = false, const std::function<void(float)>& onFrame = {});

    std::string Outside(const std::string& kind, const std::function<std::string()>& read) override;

    const Replay& Recorded() const { return replay; }

private:
    Replay replay;
    bool SameState(Engine& engine, uint64_t hash) const;

    std::string missingValue;  // the first value the run asked for that the recording lacked
};

}  // namespace platform
