/*
 * Writes a run as lines of text, reads such a text back, and drives an engine through it again.
 * ReplayRecorder gathers frames of equal length into one line and puts inputs and state hashes
 * between them; ParseReplay turns the lines into items and gives up at the first one it does not
 * accept; ReplayPlayer feeds the items to the engine and stops at the first difference. The order
 * of the lines is the timing, so the recorder writes out its pending frames before it adds another
 * event. Values read from outside are queued by kind, apart from the items.
 */
#include "platform/Replay.h"

#include <charconv>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/Engine.h"

namespace platform {

namespace {

// The first line has to equal this whole text, so a replay with another number is refused at once.
constexpr const char* kMagic = "rerad-replay 1";
// A week of frames at 60 a second: past it a replay would keep the player busy for days.
constexpr uint64_t kMaxFrames = 7ull * 24 * 60 * 60 * 60;
// A little room over the recorder's cap for the end line.
constexpr std::size_t kMaxReadBytes = ReplayRecorder::kMaxBytes + 4096;

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The shortest text that reads back as the same float (every toolchain's library has printf;
// not every one has the floating-point to_chars).
std::string FloatText(float value) {
    char text[32];
    // Nine significant digits are enough for any finite float, so the last try reads back the
    // same. 0.5 is done at six digits, while a sixtieth of a second needs eight: 0.016666668.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

bool FloatOf(std::string_view text, float& into) {
    // strtof would skip leading spaces and take "inf" or "nan"; the test of the first character
    // stops those. "-inf" still gets through, which is why callers check the range as well.
    if (text.empty() || text.size() > 40 || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.'))
        return false;
    const std::string copy(text);
    char* end = nullptr;
    into = std::strtof(copy.c_str(), &end);
    // Characters left over after the number make the whole word invalid.
    return end == copy.c_str() + copy.size();
}

std::string HashText(uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Splits at each single space and keeps empty words, so the result has at least one word and a
// doubled space changes the count. A line ending in a space yields an empty last word: that is how
// an empty file or value, whose base64 is empty, still counts as an argument. The words point into
// the line's text and must not outlive it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= line.size()) {
        const auto space = line.find(' ', start);
        words.push_back(line.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return words;
}

// The whole word has to be used up, and a number too large for the type is refused rather than
// wrapped.
template <class T>
bool Number(std::string_view text, T& into, int base = 10) {
    if constexpr (std::is_floating_point_v<T>) {
        return FloatOf(text, into);
    } else {
        if (text.empty()) return false;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), into, base);
        return ec == std::errc{} && end == text.data() + text.size();
    }
}

bool Coordinate(std::string_view text, float& into) {
    // The finite check turns away what FloatOf lets through, such as "-inf".
    return Number(text, into) && std::isfinite(into) && std::fabs(into) <= 1e6f;
}

}  // namespace

std::string Base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Going through uint8_t matters: a byte above 127 in a signed char would otherwise spread
        // ones over the upper bits of the chunk.
        uint32_t chunk = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        // A group short of bytes is filled up with '='. "Ma" has two, so it becomes "TWE=".
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

// The reverse of Base64. Empty text is valid and gives an empty string, so callers have to tell
// that from nullopt.
std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts in the last group alone, and '=' in the third place only when the fourth
        // has it too. "TQ==" has two and yields one byte; an '=' elsewhere has no value and
        // refuses the text.
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t chunk = 0;
        for (int k = 0; k < 4; ++k) {
            const int v = k >= 4 - pad ? 0 : value(text[i + static_cast<std::size_t>(k)]);
            if (v < 0) return std::nullopt;
            chunk = chunk << 6 | static_cast<uint32_t>(v);
        }
        out += static_cast<char>(chunk >> 16);
        if (pad < 2) out += static_cast<char>((chunk >> 8) & 0xFF);
        if (pad < 1) out += static_cast<char>(chunk & 0xFF);
    }
    return out;
}

// Passing the hash of one piece as the start for the next gives the hash of both joined together.
uint64_t Fnv1a(std::string_view bytes, uint64_t hash) {
    for (unsigned char b : bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Accepts one or two parts joined by '/', as in "a/b", while "a/b/c" is too deep. A leading,
// trailing or doubled slash leaves an empty part and is refused, so an absolute path cannot pass;
// backslash and colon are outside the allowed characters.
bool IsSafeDataPath(std::string_view path) {
    int depth = 0;
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        const auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == ".." || ++depth > 2) return false;
        for (char c : part)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-'))
                return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

uint64_t Replay::FrameCount() const {
    uint64_t frames = 0;
    for (auto& item : items)
        if (item.kind == Item::Kind::Frames) frames += item.count;
    return frames;
}

// Returns a replay only when all its lines were accepted; otherwise nullopt, with the reason in
// `error` and, for a bad line, its number.
std::optional<Replay> ParseReplay(std::string_view text, std::string& error) {
    if (text.size() > kMaxReadBytes) {
        error = "larger than a replay can be (" + std::to_string(kMaxReadBytes) + " bytes)";
        return std::nullopt;
    }
    Replay replay;
    uint64_t frames = 0;
    float lastDt = 0;
    std::size_t lineNumber = 0;
    bool ended = false;
    bool sawBuild = false, sawContent = false, sawSeed = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto newline = text.find('\n', start);
        // The recorder ends each line with a newline, so a last line without one shows that text
        // is missing, even where the shortened line would still parse.
        if (newline == std::string_view::npos) {
            error = "line " + std::to_string(lineNumber + 1) + ": the last line has no line end (the file was cut)";
            return std::nullopt;
        }
        const auto line = text.substr(start, newline - start);
        start = newline + 1;
        ++lineNumber;
        // Gives back nullopt, so that a branch can set the error and leave in one statement.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        if (lineNumber == 1) {
            if (line != kMagic) return fail("not a replay of this game (\"" + std::string(kMagic) + "\" expected)");
            continue;
        }
        if (ended) return fail("nothing may follow the end line");
        const auto w = Words(line);
        const auto& key = w[0];
        auto args = [&](std::size_t n) { return w.size() == n + 1; };
        using Kind = Replay::Item::Kind;
        Replay::Item item{};
        // A second build, content or seed line fails its own test and drops to the last branch,
        // where it is refused like an unknown word. The online and developer lines may repeat, and
        // the last one counts.
        if (key == "build" && args(1) && !sawBuild) {
            replay.build = w[1];
            sawBuild = true;
        } else if (key == "content" && args(1) && !sawContent) {
            replay.content = w[1];
            sawContent = true;
        } else if (key == "seed" && args(1) && !sawSeed) {
            if (!Number(w[1], replay.seed)) return fail("the seed is not a whole number from 0 to 4294967295");
            sawSeed = true;
        } else if (key == "online" && args(1) && (w[1] == "0" || w[1] == "1")) {
            replay.online = w[1] == "1";
        } else if (key == "developer" && args(1) && (w[1] == "0" || w[1] == "1")) {
            replay.developer = w[1] == "1";
        } else if (key == "file" && args(2)) {
            auto path = FromBase64(w[1]);
            auto bytes = FromBase64(w[2]);
            if (!path || !bytes) return fail("a file line is not base64");
            // The path is encoded in the line, so it can be checked only once decoded.
            if (!IsSafeDataPath(*path)) return fail("a file outside the data directory: " + *path);
            replay.files.emplace_back(*path, *bytes);
        } else if (key == "t" && (args(1) || args(2))) {
            item.kind = Kind::Frames;
            // `frames` never passes kMaxFrames, so the subtraction cannot wrap; adding a huge
            // count to `frames` first could.
            if (!Number(w[1], item.count) || item.count == 0 || item.count > kMaxFrames - frames)
                return fail("a frame count from 1 up to a week of frames");
            // Written as !(dt > 0) so that NaN is refused too.
            if (args(2) && (!Number(w[2], item.dt) || !(item.dt > 0) || item.dt > 1))
                return fail("a frame time above 0 and up to 1 s");
            // A missing time means that of the run before: "t 60 0.016666668" and then "t 30" are
            // 90 frames of one length. Zero here means no time has been given yet.
            if (args(1) && !(item.dt = lastDt)) return fail("the first frames need their frame time");
            lastDt = item.dt;
            frames += item.count;
            replay.items.push_back(item);
        } else if ((key == "d" || key == "m" || key == "u") && args(2)) {
            item.kind = key == "d" ? Kind::Down : key == "m" ? Kind::Move : Kind::Up;
            if (!Coordinate(w[1], item.point.x) || !Coordinate(w[2], item.point.y)) return fail("a point of two finite numbers");
            replay.items.push_back(item);
        } else if (key == "r" && args(2)) {
            // The size is checked but makes no item, so playback does not see it.
            int width = 0, height = 0;
            if (!Number(w[1], width) || !Number(w[2], height) || width < 0 || height < 0)
                return fail("a window size of two whole numbers");
        } else if (key == "k" && args(0)) {
            item.kind = Kind::Key;
            replay.items.push_back(item);
        } else if (key == "c" && args(1) && !w[1].empty()) {
            item.kind = Kind::Call;
            item.name = w[1];
            replay.items.push_back(item);
        } else if (key == "v" && args(2) && !w[1].empty()) {
            auto value = FromBase64(w[2]);
            if (!value) return fail("a value is not base64");
            // Each kind has its own queue in the order of the lines; where a value stood among the
            // frames is not kept.
            replay.values[std::string(w[1])].push_back(*value);
        } else if (key == "h" && args(1)) {
            item.kind = Kind::Checkpoint;
            // The length is checked apart, since a shorter hex number would parse just as well.
            if (w[1].size() != 16 || !Number(w[1], item.hash, 16)) return fail("a hash of 16 hex digits");
            replay.items.push_back(item);
        } else if (key == "cut" && args(0)) {
            // The end line may still follow, as Finish adds it to a cut recording too.
            replay.cut = true;
        } else if (key == "end" && args(1)) {
            uint64_t hash = 0;
            if (w[1].size() != 16 || !Number(w[1], hash, 16)) return fail("a hash of 16 hex digits");
            replay.finalHash = hash;
            ended = true;
        } else {
            return fail("not a replay line: " + std::string(line.substr(0, 40)));
        }
    }
    // The end line is not demanded: a text taken while recording has none, and finalHash then
    // stays unset.
    if (!sawBuild || !sawContent || !sawSeed) {
        error = "the build, content and seed lines are missing";
        return std::nullopt;
    }
    return replay;
}

// The header goes through Append as well, so large start files use up room under the cap.
ReplayRecorder::ReplayRecorder(const Replay& start) {
    text = std::string(kMagic) + "\n";
    Append("build " + start.build);
    Append("content " + start.content);
    Append("seed " + std::to_string(start.seed));
    Append(std::string("online ") + (start.online ? "1" : "0"));
    Append(std::string("developer ") + (start.developer ? "1" : "0"));
    for (auto& [path, bytes] : start.files) Append("file " + Base64(path) + " " + Base64(bytes));
}

// Once a line does not fit, it and all later ones are dropped, so what remains is an unbroken
// beginning of the run. The 64 bytes held back leave room for "cut" (4 with its line end) and the
// end line (21).
void ReplayRecorder::Append(const std::string& line) {
    if (cut) return;
    if (text.size() + line.size() + 1 > kMaxBytes - 64) {
        cut = true;
        text += "cut\n";
        return;
    }
    text += line;
    text += '\n';
}

void ReplayRecorder::FlushRun() {
    if (runCount == 0) return;
    // The line has to be built before writtenDt changes, because RunLine leaves the time out when
    // the two are equal.
    const std::string line = RunLine(runCount);
    runCount = 0;
    writtenDt = runDt;
    Append(line);
}

std::string ReplayRecorder::RunLine(uint64_t count) const {
    return "t " + std::to_string(count) + (runDt == writtenDt ? "" : " " + FloatText(runDt));
}

// A frame is counted as it opens, so a value read during it is written after the line that
// includes it. A change of frame time closes the run.
void ReplayRecorder::FrameOpened(float dt) {
    if (runCount > 0 && dt != runDt) FlushRun();
    runDt = dt;
    ++runCount;
}

void ReplayRecorder::FrameClosed(Engine& engine) {
    // The state is hashed after the first frame that follows an input, and otherwise at each
    // multiple of kCheckpointEvery, which keeps the cost of building the state text off most
    // frames.
    if (!inputBeforeFrame && engine.FrameCount() % kCheckpointEvery != 0) return;
    inputBeforeFrame = false;
    // The frames go out first, so that the hash stands after the last frame it covers.
    FlushRun();
    const std::string state = engine.StateText();
    if (onCheckpoint) onCheckpoint(engine.FrameCount(), state);
    Append("h " + HashText(Fnv1a(state)));
}

// `kind` is written as the line's key, so it has to be one the parser knows: d, m or u.
void ReplayRecorder::Pointer(char kind, Vec2 point) {
    FlushRun();
    Append(std::string(1, kind) + " " + FloatText(point.x) + " " + FloatText(point.y));
    inputBeforeFrame = true;
}

void ReplayRecorder::Key() {
    FlushRun();
    Append("k");
    inputBeforeFrame = true;
}

// Unlike the inputs, a resize does not ask for a checkpoint.
void ReplayRecorder::Resized(int width, int height) {
    FlushRun();
    Append("r " + std::to_string(width) + " " + std::to_string(height));
}

// The name is written as it is and has to be one word: a space or line end in it would make a line
// the parser refuses.
void ReplayRecorder::Called(const std::string& name) {
    FlushRun();
    Append("c " + name);
    inputBeforeFrame = true;
}

// Returns the very value it records, so the run uses what a playback will be given. The value is
// encoded and may hold any bytes, but `kind` must be a single word.
std::string ReplayRecorder::Outside(const std::string& kind, const std::function<std::string()>& read) {
    std::string value = read();
    FlushRun();
    Append("v " + kind + " " + Base64(value));
    return value;
}

std::string ReplayRecorder::TextSoFar() const {
    std::string out = text;
    // The pending run is added to the copy alone. Recording can go on, and the same frames are
    // later written as part of a longer run.
    if (runCount > 0 && !cut) out += RunLine(runCount) + "\n";
    return out;
}

std::string ReplayRecorder::Finish(Engine& engine) const {
    return TextSoFar() + "end " + HashText(engine.StateHash()) + "\n";
}

// Feeds the items in order and returns at the first difference, with the frame and time reached.
ReplayPlayer::Outcome ReplayPlayer::Play(Engine& engine, bool runEveryFrame, const std::function<void(float)>& onFrame) {
    using Kind = Replay::Item::Kind;
    Outcome outcome;
    auto part = [&](const std::string& why) {
        outcome.same = false;
        outcome.reason = why;
        outcome.frame = engine.FrameCount();
        outcome.time = engine.Time();
        return outcome;
    };
    for (const auto& item : replay.items) {
        switch (item.kind) {
            case Kind::Frames:
                for (uint64_t i = 0; i < item.count; ++i) {
                    // An idle frame is passed over without being run, and onFrame is not called
                    // for it, unless the caller asks for every frame.
                    if (!runEveryFrame && engine.NextFrameIsIdle(item.dt)) {
                        engine.PassIdleFrame(item.dt);
                    } else {
                        engine.Frame(item.dt);
                        if (onFrame) onFrame(item.dt);
                    }
                    // Outside cannot stop the run from inside a frame, so it leaves a note that is
                    // looked at here, after each frame, and the outcome names the frame where the
                    // runs parted.
                    if (!missingValue.empty()) return part("the run read a " + missingValue + " that the recorded run did not");
                }
                break;
            case Kind::Down: engine.input().PointerDown(item.point); break;
            case Kind::Move: engine.input().PointerMove(item.point); break;
            case Kind::Up: engine.input().PointerUp(item.point); break;
            case Kind::Key: engine.input().ConfirmKey(); break;
            case Kind::Call:
                if (!engine.automation().Call(item.name)) return part("the operation " + item.name + " is not there");
                break;
            case Kind::Checkpoint:
                if (!SameState(engine, item.hash)) return part("the state differs from the recorded one");
                break;
        }
    }
    // Without an end line there is nothing to compare, and reaching the last item is enough.
    if (replay.finalHash && engine.StateHash() != *replay.finalHash) return part("the final state differs");
    outcome.frame = engine.FrameCount();
    outcome.time = engine.Time();
    return outcome;
}

bool ReplayPlayer::SameState(Engine& engine, uint64_t hash) const {
    const std::string state = engine.StateText();
    if (onCheckpoint) onCheckpoint(engine.FrameCount(), state);
    // Has to hash the same text in the same way as FrameClosed, or each checkpoint would differ.
    return Fnv1a(state) == hash;
}

// Hands out the recorded values of a kind in their order, without calling `read`. Once they run
// out, the first kind missed is remembered and a live value lets the frame finish before Play
// stops.
std::string ReplayPlayer::Outside(const std::string& kind, const std::function<std::string()>& read) {
    auto& queue = replay.values[kind];
    if (queue.empty()) {
        if (missingValue.empty()) missingValue = kind;
        return read();
    }
    std::string value = std::move(queue.front());
    queue.pop_front();
    return value;
}

}  // namespace platform
