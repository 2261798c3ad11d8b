// The save code end to end: the real program writes a slot out and reads it into another
// data directory, as a player moving a game between devices would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "platform/FileStore.h"
#include "state/SaveStore.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// Single quotes keep the shell from splitting a path at spaces; the path itself must not hold a
// single quote.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Runs the binary through the shell and returns its exit code, or -1 if the shell did not exit
// normally. With input, printf feeds the game through a pipe, whose status is that of its last
// command, the game. Without input, standard input is /dev/null, so a question meets end of file
// at once instead of waiting on a terminal. The input is a printf format: "y\\n" in C++ reaches
// printf as y\n, which it turns into a line end.
int RunGame(const std::string& arguments, const fs::path& out, const std::string& input = "") {
    const std::string command = (input.empty() ? "" : "printf '" + input + "' | ") + Quoted(RERAD_BINARY) + " " +
                                arguments + " >" + Quoted(out) + " 2>&1" + (input.empty() ? " </dev/null" : "");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr const char* kSaveName = "ZiDorWorks.rerad.savedata.json";

state::SaveStore StoreIn(const fs::path& data) {
    std::string error;
    auto store = state::SaveStore::Parse(platform::ReadWholeFile(data / kSaveName).value_or(""), error);
    EXPECT_TRUE(store) << error;
    // A failed parse is already recorded by the check above; the default store only lets the
    // caller go on to its own comparisons.
    return store.value_or(state::SaveStore{});
}

class SaveTransferTest : public testing::Test {
protected:
    void SetUp() override {
        // The script saves a level-5 game into the fourth slot ("SAVE DATA4").
        const std::string play = "--headless --developer --seed 1 --script " +
                                 Quoted(std::string(RERAD_TEST_DATA "/state/save_slot3.script")) + " --data-dir " +
                                 Quoted(from);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // the saved game and its exported code.
        ASSERT_EQ(RunGame(play, out), 0) << platform::ReadWholeFile(out).value_or("");
        ASSERT_EQ(RunGame("--data-dir " + Quoted(from) + " --export-save 4 " + Quoted(code), out), 0)
            << platform::ReadWholeFile(out).value_or("");
    }
    std::string Said() const { return platform::ReadWholeFile(out).value_or(""); }
    int Import(const fs::path& file, int slot, const std::string& answer = "") {
        return RunGame("--data-dir " + Quoted(to) + " --import-save " + Quoted(file) + " " + std::to_string(slot), out, answer);
    }

    // Members are initialised in the order they are declared, so dir has to stay ahead of the
    // paths built from it.
    testing_support::TempDir dir;
    fs::path from = dir.path() / "desktop";
    fs::path to = dir.path() / "phone";
    fs::path code = dir.path() / "slot.txt";
    fs::path out = dir.path() / "out.txt";
};

TEST_F(SaveTransferTest, AnExportedSlotReadsIntoAnotherDataDirectoryFieldForField) {
    const auto text = platform::ReadWholeFile(code).value_or("");
    EXPECT_TRUE(text.starts_with("rerad-save1.")) << text;
    // The first line end must also be the last character, which rules out a code broken over
    // several lines.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line a player can copy";

    ASSERT_EQ(Import(code, 2), 0) << Said();
    EXPECT_NE(Said().find("Lv 5"), std::string::npos) << "shows what the code holds: " << Said();
    const auto source = StoreIn(from);
    const auto target = StoreIn(to);
    // The command line counts slots from 1 and the stored keys from 0: slot 2 is "playData1" in
    // the target, slot 4 is "playData3" in the source.
    for (const std::string list : {"playData", "deckList", "repositoryList"})
        EXPECT_EQ(target.Get(list + "1"), source.Get(list + "3")) << list;
}

TEST_F(SaveTransferTest, ASlotThatHoldsAGameIsReplacedOnlyWhenThePlayerSaysYes) {
    // The first import meets an empty slot and needs no answer; it fills slot 1 so that the
    // imports below have something to replace.
    ASSERT_EQ(Import(code, 1), 0) << Said();
    const auto before = platform::ReadWholeFile(to / kSaveName);
    EXPECT_EQ(Import(code, 1), 1) << "no answer: nothing written";
    EXPECT_NE(Said().find("Replace it?"), std::string::npos) << Said();
    EXPECT_EQ(Import(code, 1, "n\\n"), 1);
    EXPECT_EQ(platform::ReadWholeFile(to / kSaveName), before);
    EXPECT_EQ(Import(code, 1, "y\\n"), 0) << Said();
    EXPECT_TRUE(fs::exists(to / (std::string(kSaveName) + ".bak"))) << "the replaced file is kept as the backup";
}

// Each damaged or foreign code is refused with a message, and no save file is made.
TEST_F(SaveTransferTest, ADamagedOrForeignCodeIsRefusedAndNothingIsWritten) {
    const auto text = platform::ReadWholeFile(code).value_or("");
    std::string oneCharacterChanged = text;
    // The middle of the text lies between the prefix and the checksum. Choosing 'B' for an 'A' and
    // 'A' for anything else makes sure the character really changes.
    char& c = oneCharacterChanged[text.size() / 2];
    c = c == 'A' ? 'B' : 'A';
    std::string checksumChanged = text;
    // The text ends in a line end at size() - 1, so size() - 2 is the checksum's last character.
    checksumChanged[text.size() - 2] = checksumChanged[text.size() - 2] == '0' ? '1' : '0';
    // The prefix "rerad-save1." is 12 characters long, so substr(12) keeps the rest of the code as
    // it was and the later-version case differs only in its version digit.
    const struct {
        const char* what;
        std::string content;
        const char* message;
    } cases[] = {
        {"one character of the payload", oneCharacterChanged, "壊れています"},
        {"one character of the checksum", checksumChanged, "壊れています"},
        {"a later version", "rerad-save2." + text.substr(12), "このバージョンでは"},
        {"another game's text", "hello\n", "セーブコードではありません"},
        {"cut short", text.substr(0, text.size() / 3), "壊れています"},
        {"empty", "", "セーブコードではありません"},
    };
    for (const auto& each : cases) {
        const auto file = dir.path() / "bad.txt";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << each.content;
        EXPECT_EQ(Import(file, 1), 1) << each.what;
        EXPECT_NE(Said().find(each.message), std::string::npos) << each.what << ": " << Said();
        EXPECT_NE(Said().find("nothing written"), std::string::npos) << each.what;
        // The cases share one target directory and none may write to it, so a save file found here
        // comes from a refused import.
        EXPECT_FALSE(fs::exists(to / kSaveName)) << each.what;
    }
}

TEST_F(SaveTransferTest, AnEmptySlotHasNothingToWriteOut) {
    // The script filled only the fourth slot, so slot 1 is empty; the export must fail before it
    // creates the output file.
    EXPECT_EQ(RunGame("--data-dir " + Quoted(from) + " --export-save 1 " + Quoted(dir.path() / "empty.txt"), out), 1);
    EXPECT_NE(Said().find("slot 1 is empty"), std::string::npos) << Said();
    EXPECT_FALSE(fs::exists(dir.path() / "empty.txt"));
}

}  // namespace
