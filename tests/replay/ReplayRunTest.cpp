// The real program records a run and plays it again: the same run ends in the same state,
// a changed input is found at its frame, and a replay of another build or content stops.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>

#include "platform/FileStore.h"
#include "platform/Replay.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// Single quotes keep spaces and other shell characters in a path literal. The path itself must not
// contain a single quote, which would end the quoting.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A file that gives no text reads as empty, so a search in it fails its expectation and the test
// can still print its message.
std::string Read(const fs::path& file) { return platform::ReadWholeFile(file).value_or(""); }

class ReplayRunTest : public testing::Test {
protected:
    // Runs the program through the shell and waits for it. Both output streams go to the one file
    // `out`, which each call overwrites, so Read(out) shows the latest run only and must be read
    // before the next call.
    int Game(const std::string& arguments, const std::string& environment = "") {
        const std::string command = environment + " " + Quoted(RERAD_BINARY) + " " + arguments + " >" + Quoted(out) +
                                    " 2>&1 </dev/null";
        const int status = std::system(command.c_str());
        // A shell that did not exit normally gives -1, which no test here expects, so it cannot
        // pass for a result.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Plays a script of the project from a fresh data directory; the replay it left.
    fs::path Record(const std::string& script, const std::string& environment = "--headless") {
        // The counter gives each recording its own directory, so the single file found under
        // "replays" must come from this run.
        const auto data = dir.path() / ("data" + std::to_string(++runs));
        // The default "--headless" is a marker and not an environment: it leaves the command
        // prefix empty and puts the flag among the arguments. Other text goes in front of the
        // program as the prefix, and the flag is left out, so the run uses a window.
        const std::string windowed = environment == "--headless" ? "" : environment;
        EXPECT_EQ(Game((windowed.empty() ? "--headless " : "") + std::string("--developer --seed 1 --data-dir ") + Quoted(data) +
                           " --script " + Quoted(std::string(RERAD_SOURCE_DIR "/tests/scripts/") + script),
                       windowed),
                  0)
            << Read(out);
        std::vector<fs::path> replays;
        for (auto& entry : fs::directory_iterator(data / "replays")) replays.push_back(entry.path());
        EXPECT_EQ(replays.size(), 1u);
        return replays.empty() ? fs::path() : replays[0];
    }
    // The tests tell the outcomes apart by exit code: 0 when the run ends in the same state, 1
    // when it parts from the recording, 2 when the replay is refused or the game stops on broken
    // content.
    int Replay(const fs::path& file) { return Game("--headless --replay " + Quoted(file)); }
    fs::path WithText(const std::string& text) {
        const auto file = dir.path() / ("edited" + std::to_string(++runs) + ".replay");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // `out` is built from `dir`, so `dir` has to be declared first.
    testing_support::TempDir dir;
    fs::path out = dir.path() / "out.txt";
    int runs = 0;
};

// The first floor: a battle, a treasure, the stairs, then home.
TEST_F(ReplayRunTest, AScriptedFirstFloorPlaysAgainToTheSameState) {
    const auto replay = Record("field_expedition.script");
    ASSERT_EQ(Replay(replay), 0) << Read(out);
    EXPECT_NE(Read(out).find("the same run to its end"), std::string::npos) << Read(out);
}

TEST_F(ReplayRunTest, OneChangedInputIsFoundAtItsFrame) {
    std::istringstream recorded(Read(Record("field_expedition.script")));
    // The tenth tap lands where nothing is: the runs part at the frame its release came before.
    std::string text, line;
    uint64_t frames = 0, parting = 0;
    int downs = 0;
    bool changing = false;
    std::smatch run;
    while (std::getline(recorded, line)) {
        // Adds up the frames of the t lines passed so far, whether or not a frame time follows the
        // count: "t 3 0.01" and "t 3" both add 3.
        if (std::regex_match(line, run, std::regex("t (\\d+)( .*)?"))) frames += std::stoull(run[1]);
        // True from the tenth d line until its u line. Both ends get the new point, so the edit
        // remains a tap in one place and does not become a drag.
        if (line.starts_with("d ")) changing = ++downs == 10;
        if (changing && (line.starts_with("d ") || line.starts_with("u "))) {
            if (line.starts_with("u ")) {
                // If the t lines before the release add up to 120, the release is first seen by
                // frame 121.
                parting = frames + 1;
                changing = false;
            }
            line = line.substr(0, 2) + "355 635";
        }
        text += line + "\n";
    }
    // A recording with fewer than ten taps would leave this at 0, and the replay would be
    // unchanged.
    ASSERT_GT(parting, 0u);
    EXPECT_EQ(Replay(WithText(text)), 1);
    // The space after the number keeps frame 12 from matching a message about frame 120.
    EXPECT_NE(Read(out).find("part at frame " + std::to_string(parting) + " "), std::string::npos)
        << "the frame that took the changed tap: " << Read(out);
}

TEST_F(ReplayRunTest, AReplayOfAnotherBuildOrContentSaysSoAndStops) {
    const std::string text = Read(Record("start_to_title.script"));
    // Each pattern starts with the line break before its line, so it matches the word only at the
    // start of a line, and it stops before the next break. The rest of the recording stays as it
    // was.
    const struct {
        std::regex line;
        const char* replacement;
        const char* said;
    } cases[] = {
        {std::regex("\nbuild [^\n]*"), "\nbuild 000000000000", "recorded by build 000000000000"},
        {std::regex("\ncontent [^\n]*"), "\ncontent 0000000000000000", "other game content"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Replay(WithText(std::regex_replace(text, each.line, each.replacement))), 2);
        EXPECT_NE(Read(out).find(each.said), std::string::npos) << Read(out);
        EXPECT_EQ(Read(out).find("replay: "), std::string::npos) << "nothing was played";
    }
}

TEST_F(ReplayRunTest, AReplayMadeInTheWindowPlaysHeadlessToTheSameState) {
    // The recording runs without the headless flag, with both display variables removed and SDL's
    // dummy audio driver. The replay then runs headless, so the final state must not depend on the
    // way of drawing.
    const auto replay =
        Record("field_expedition.script", "env -u DISPLAY -u WAYLAND_DISPLAY RERAD_OFFSCREEN=1 SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(Replay(replay), 0) << Read(out);
}

// A floor that breaks in mid-run stops the game; the replay of the run so far is kept and
// named, and playing it on the same content stops at the same place.
TEST_F(ReplayRunTest, ARunStoppedByBrokenContentLeavesItsReplay) {
    const auto resources = dir.path() / "resources";
    // The damage is done to a copy, so the project's own resources stay whole for the other tests.
    fs::copy(RERAD_SOURCE_DIR "/resources", resources, fs::copy_options::recursive);
    const auto floor = resources / "CSV/MapData/Sougen - 2.csv";
    std::string map = Read(floor);
    // One digit becomes a letter and the length stays the same, so no line moves and the line
    // number in the expected message still holds. The text must occur in the map, because replace
    // throws when find has no result.
    map.replace(map.find("8,0,0"), 5, "8,0,x");
    std::ofstream(floor, std::ios::binary | std::ios::trunc) << map;

    const auto data = dir.path() / "died";
    EXPECT_EQ(Game("--headless --seed 1 --data-dir " + Quoted(data) + " --resources " + Quoted(resources) +
                   " --script " + Quoted(RERAD_SOURCE_DIR "/tests/scripts/field_expedition.script")),
              2);
    // The match keeps iterators into this string, so it needs a name and must outlive `named`.
    const std::string said = Read(out);
    std::smatch named;
    ASSERT_TRUE(std::regex_search(said, named, std::regex("the replay of this run is ([^\n]+)"))) << said;
    const fs::path replay = named[1].str();
    EXPECT_EQ(replay.parent_path(), data / "replays");
    std::string error;
    ASSERT_TRUE(platform::ParseReplay(Read(replay), error)) << error;

    // The same damaged resources are passed again, because other content would be refused before
    // play. That refusal also exits with 2, so the message checked next is what proves the run
    // reached the broken floor.
    EXPECT_EQ(Game("--headless --resources " + Quoted(resources) + " --replay " + Quoted(replay)), 2);
    EXPECT_NE(Read(out).find("Sougen - 2.csv:12:"), std::string::npos) << "the same stop: " << Read(out);
}

TEST_F(ReplayRunTest, AFileThatIsNoReplayIsRefused) {
    EXPECT_EQ(Replay(WithText("hello\n")), 2);
    EXPECT_NE(Read(out).find("not a replay"), std::string::npos) << Read(out);
    EXPECT_EQ(Replay(dir.path() / "missing.replay"), 2);
}

TEST_F(ReplayRunTest, TheLastTenReplaysAreKept) {
    const auto data = dir.path() / "kept";
    fs::create_directories(data / "replays");
    // Twelve files and the replay of the coming run make thirteen. Ten are kept, so 2000-00,
    // 2000-01 and 2000-02 go and 2000-03 becomes the first.
    for (const char* name : {"2000-00", "2000-01", "2000-02", "2000-03", "2000-04", "2000-05", "2000-06", "2000-07",
                             "2000-08", "2000-09", "2000-10", "2000-11"})
        std::ofstream(data / "replays" / (std::string(name) + ".replay"));
    ASSERT_EQ(Game("--headless --data-dir " + Quoted(data) + " --script " +
                   Quoted(RERAD_SOURCE_DIR "/tests/scripts/start_to_title.script")),
              0);
    std::vector<fs::path> kept;
    for (auto& entry : fs::directory_iterator(data / "replays")) kept.push_back(entry.path().filename());
    // A directory is listed in no fixed order, so the names are sorted before the first and last
    // are checked.
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(kept.front(), "2000-03.replay") << "the three oldest went";
    EXPECT_FALSE(kept.back().string().starts_with("2000")) << "this run's replay is there";
}

}  // namespace
