// The game holds the content checker's rules at start-up: content the checker rejects stops
// the game before any screen, naming the file and the line, however far into the game the
// broken piece would first be met.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "app/StartScreen.h"
#include "platform/ContentError.h"
#include "platform/FileStore.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// Changes the first occurrence of `from` and leaves later ones alone.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = platform::ReadWholeFile(file).value();
    const auto at = text.find(from);
    // Stops a case whose text is no longer in the shipped file from silently breaking nothing. The
    // assertion returns from this helper only, so the caller still goes on.
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    text.replace(at, from.size(), to);
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the start-up reads it. Binary mode keeps the line endings as given.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The first cell of a floor map is on line 2.
void SetFirstCell(const fs::path& map, const std::string& cell) { Replace(map, "\n0,0,0\n", "\n" + cell + "\n"); }

// The message the start-up stops with, or "" when it reaches the title.
std::string StartUpError(const fs::path& resources) {
    testing_support::TestEngine test(resources);
    app::RegisterStartScreen(*test.engine);
    try {
        test.engine->LoadScreen("Start");
        // The time runs inside the try so that an error raised in a later frame is caught as well
        // as one raised by LoadScreen.
        test.Seconds(3);
    } catch (const platform::ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(ContentContract, BrokenContentStopsTheStartWithItsFileAndLine) {
    const fs::path maps = "CSV/MapData";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> breakIt;
        // A fragment to look for in the message, not the whole of it.
        std::string expected;
    } cases[] = {
        {"field type 77", [&](const fs::path& r) { SetFirstCell(r / maps / "Sougen - 1.csv", "77,0,0"); },
         "Sougen - 1.csv:2: row 0, column 0: field type 77 is outside 0 to 10"},
        {"field type -1", [&](const fs::path& r) { SetFirstCell(r / maps / "Sougen - 1.csv", "-1,0,0"); },
         "Sougen - 1.csv:2: row 0, column 0: field type -1 is outside 0 to 10"},
        {"buff kind 9", [&](const fs::path& r) { SetFirstCell(r / maps / "Sougen - 1.csv", "3,9,9"); },
         "Sougen - 1.csv:2: row 0, column 0: kind 9 is not one the card can run"},
        {"trap kind 9", [&](const fs::path& r) { SetFirstCell(r / maps / "Sougen - 1.csv", "4,9,9"); },
         "Sougen - 1.csv:2: row 0, column 0: kind 9 is not one the card can run"},
        {"stairs to a missing floor", [&](const fs::path& r) { fs::remove(r / maps / "Sougen - 2.csv"); },
         "leads to Sougen floor 2, which has no map"},
        {"no awakening scene", [&](const fs::path& r) { Replace(r / "Dialogue/Event/Story.yarn", "title: 目覚め\n", "title: 目覚めない\n"); },
         "目覚め"},
        {"Story.yarn a folder",
         [&](const fs::path& r) {
             // The file has to go before a folder can take its name; create_directories then makes
             // Story.yarn as the parent of `inside`.
             fs::remove(r / "Dialogue/Event/Story.yarn");
             fs::create_directories(r / "Dialogue/Event/Story.yarn/inside");
         },
         "Story.yarn"},
    };
    testing_support::TempDir dir;
    const fs::path resources = dir.path() / "resources";
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so damage does not carry over. The old tree must be
        // gone first, because this copy reports an error on files that already exist. On the first
        // pass there is nothing to remove, which is not an error.
        fs::remove_all(resources);
        fs::copy(RERAD_SOURCE_DIR "/resources", resources, fs::copy_options::recursive);
        c.breakIt(resources);
        const std::string error = StartUpError(resources);
        // A start that reaches the title returns "", in which no expected text is found, so it
        // fails here too.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
    // The undamaged copy must start, which shows that the errors above come from the damage and
    // not from the copying or the test engine.
    fs::remove_all(resources);
    fs::copy(RERAD_SOURCE_DIR "/resources", resources, fs::copy_options::recursive);
    EXPECT_EQ(StartUpError(resources), "") << "the shipped content starts";
}

}  // namespace
