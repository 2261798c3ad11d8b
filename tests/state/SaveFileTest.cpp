/*
 * Saves are written to and read from real temporary directories, with chosen file operations made
 * to fail. The tests follow a save through its three places: the main file, the backup with the
 * previous save, and the name under which an unreadable file is kept. Load decides between them
 * and reports an outcome, and Write depends on what Load found. Most checks open a new SaveFile on
 * the same path, so they see what is on disk and not what an object remembers.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/FileStore.h"
#include "state/SaveFile.h"
#include "support/TestEngine.h"

namespace state {
namespace {

using testing_support::TempDir;

// Stores that differ in one number are enough to tell by comparison which save was read back.
SaveStore StoreWith(const std::string& key, int value) {
    SaveStore store;
    store.Put(key, nlohmann::ordered_json{{"level", value}});
    return store;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before anyone loads it.
    std::ofstream(file, std::ios::binary) << text;
}

// Passes every call to the real file system, except that the n-th call fails.
class FailingOps : public platform::FileOps {
public:
    // Calls are counted from 1, so a failAt of 0 never matches and the object merely counts.
    explicit FailingOps(int failAt) : failAt(failAt) {}

    std::FILE* Open(const std::filesystem::path& path) override {
        return Fails() ? nullptr : platform::SystemFileOps().Open(path);
    }
    bool Write(std::FILE* file, const std::string& data) override {
        if (Fails()) {
            // A full disk takes part of the data before it refuses the rest.
            platform::SystemFileOps().Write(file, data.substr(0, data.size() / 2));
            return false;
        }
        return platform::SystemFileOps().Write(file, data);
    }
    // Fails comes first so that the call is counted in either case; when it fails, the real flush
    // is skipped.
    bool Flush(std::FILE* file) override { return !Fails() && platform::SystemFileOps().Flush(file); }
    bool Close(std::FILE* file) override {
        // The real file is closed even when failure is reported; otherwise the handle would leak
        // and the test could not go on cleanly.
        const bool failed = Fails();
        return platform::SystemFileOps().Close(file) && !failed;
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return !Fails() && platform::SystemFileOps().Rename(from, to);
    }
    // Removal is neither counted nor made to fail, so cleaning up after a failed step does not
    // shift the step numbers.
    void Remove(const std::filesystem::path& path) override { platform::SystemFileOps().Remove(path); }

    int calls = 0;

private:
    // The test is for equality, so exactly one call fails and later ones go through. That lets the
    // same object succeed on a second try.
    bool Fails() { return ++calls == failAt; }
    int failAt;
};

TEST(SaveFileTest, AFailureAtAnyStepLeavesTheOldOrTheNewSave) {
    const SaveStore oldSave = StoreWith("playData0", 1);
    const SaveStore newSave = StoreWith("playData0", 2);

    // A run without failures first measures how many operations a save over an existing file
    // takes. Resetting the counter leaves out the first save and the load.
    FailingOps counting(0);
    {
        TempDir dir;
        SaveFile file(dir.path() / "game.savedata.json", counting);
        ASSERT_TRUE(file.Write(oldSave).ok);
        file.Load();
        counting.calls = 0;
        ASSERT_TRUE(file.Write(newSave).ok);
    }
    const int steps = counting.calls;
    // Open, write, flush, close and rename make five counted operations per atomic write, so two
    // writes need at least ten.
    ASSERT_GE(steps, 10) << "two atomic writes: the backup, then the file";

    for (int failAt = 1; failAt <= steps; ++failAt) {
        TempDir dir;
        const auto path = dir.path() / "game.savedata.json";
        {
            SaveFile first(path);
            ASSERT_TRUE(first.Write(oldSave).ok);
        }
        FailingOps ops(failAt);
        SaveFile file(path, ops);
        // Loading a good file must use none of the counted operations. If it did, step numbers
        // measured for Write alone would no longer point at the same operations.
        ASSERT_EQ(file.Load().outcome, SaveFile::Outcome::Loaded);
        auto result = file.Write(newSave);
        EXPECT_FALSE(result.ok) << "step " << failAt;
        EXPECT_FALSE(result.error.empty());

        // A new object with the real operations reads the disk as the next start of the game
        // would. The old save is expected at every step, including the last.
        auto reread = SaveFile(path).Load();
        EXPECT_EQ(reread.outcome, SaveFile::Outcome::Loaded) << "step " << failAt;
        EXPECT_TRUE(reread.store == oldSave) << "step " << failAt << ": the old save stays whole";
        for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
            EXPECT_NE(entry.path().extension(), ".tmp") << "step " << failAt << ": no temporary left";

        // The failure is used up, so this also shows that a failed Write leaves the object usable.
        ASSERT_TRUE(file.Write(newSave).ok) << "step " << failAt << ": the next try succeeds";
        EXPECT_TRUE(SaveFile(path).Load().store == newSave);
    }
}

// The backup is made from the save about to be replaced: writing 1 creates none, and writing 2
// moves 1 into it. It has the same format as the main file, so SaveStore::Parse reads it.
TEST(SaveFileTest, TheBackupHoldsThePreviousSave) {
    TempDir dir;
    const auto path = dir.path() / "game.savedata.json";
    SaveFile file(path);
    file.Load();
    ASSERT_TRUE(file.Write(StoreWith("playData0", 1)).ok);
    EXPECT_FALSE(std::filesystem::exists(file.BackupFile())) << "nothing good existed before the first save";
    ASSERT_TRUE(file.Write(StoreWith("playData0", 2)).ok);
    const auto backupText = platform::ReadWholeFile(file.BackupFile());
    ASSERT_TRUE(backupText) << "the second save left no backup at " << file.BackupFile();
    std::string error;
    auto backup = SaveStore::Parse(*backupText, error);
    ASSERT_TRUE(backup) << error;
    EXPECT_TRUE(*backup == StoreWith("playData0", 1));
}

struct BrokenFileCase {
    const char* name;
    std::string text;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BrokenFileCase. It
// prints the short name where the default would dump the text, which is huge in some cases.
void PrintTo(const BrokenFileCase& c, std::ostream* os) { *os << c.name; }

class UnreadableSaveFileTest : public ::testing::TestWithParam<BrokenFileCase> {};

TEST_P(UnreadableSaveFileTest, IsKeptAsideAndTheBackupIsRead) {
    TempDir dir;
    const auto path = dir.path() / "game.savedata.json";
    {
        SaveFile file(path);
        ASSERT_TRUE(file.Write(StoreWith("playData0", 1)).ok);
        file.Load();
        // After this second save the main file holds 2 and the backup 1. Getting 1 back below
        // therefore proves that the backup was read.
        ASSERT_TRUE(file.Write(StoreWith("playData0", 2)).ok);
    }
    WriteText(path, GetParam().text);

    auto result = SaveFile(path).Load();

    EXPECT_EQ(result.outcome, SaveFile::Outcome::RestoredFromBackup);
    EXPECT_TRUE(result.store == StoreWith("playData0", 1));
    EXPECT_FALSE(result.error.empty());
    ASSERT_EQ(result.keptAside.size(), 1u);
    EXPECT_EQ(platform::ReadWholeFile(result.keptAside[0]), GetParam().text) << "kept byte for byte";
    // Loading moves the bad file away but does not put the backup in its place, so the main path
    // stays empty until the next Write.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_P(UnreadableSaveFileTest, WithoutABackupGivesEmptySlotsAndKeepsTheFile) {
    TempDir dir;
    const auto path = dir.path() / "game.savedata.json";
    WriteText(path, GetParam().text);

    SaveFile file(path);
    auto result = file.Load();

    EXPECT_EQ(result.outcome, SaveFile::Outcome::Unreadable);
    EXPECT_TRUE(result.store.Empty());
    ASSERT_EQ(result.keptAside.size(), 1u);
    EXPECT_EQ(result.keptAside[0].filename(), "game.savedata.json.unreadable");

    // Writing is allowed again because the bad file has been moved out of the way.
    ASSERT_TRUE(file.Write(StoreWith("playData0", 3)).ok);
    EXPECT_EQ(platform::ReadWholeFile(result.keptAside[0]), GetParam().text) << "a later save leaves it alone";
}

// Ten texts run through both tests above. Some are not JSON at all, while others parse but break a
// rule of the layout, such as two keys with one value or the same key twice. The last is valid
// JSON padded with kMaxFileBytes spaces, so size alone makes it fail. The case names become part
// of the test names, so they must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSaveFileTest,
    ::testing::Values(BrokenFileCase{"Truncated", "\xEF\xBB\xBF{\"keys\":[\"playData0\"],\"values\":[\"{\\\"lev"},
                      BrokenFileCase{"NotJson", "this is not a save"},
                      BrokenFileCase{"Empty", ""},
                      BrokenFileCase{"AnotherLayout", "{\"slots\":[{\"level\":3}]}"},
                      BrokenFileCase{"UnevenArrays", "{\"keys\":[\"playData0\",\"deckList0\"],\"values\":[\"{}\"]}"},
                      BrokenFileCase{"ValueNotJson", "{\"keys\":[\"playData0\"],\"values\":[\"{level\"]}"},
                      BrokenFileCase{"RepeatedKey", "{\"keys\":[\"a\",\"a\"],\"values\":[\"1\",\"2\"]}"},
                      // Deep enough to exhaust the stack of a recursive copy or destructor.
                      BrokenFileCase{"NestedDeep", std::string(100'000, '[') + std::string(100'000, ']')},
                      BrokenFileCase{"ValueNestedDeep", "{\"keys\":[\"a\"],\"values\":[\"" +
                                                            std::string(100'000, '[') + std::string(100'000, ']') +
                                                            "\"]}"},
                      // Valid, but past any real save: refused before it is parsed.
                      BrokenFileCase{"TooLarge", "{\"keys\":[],\"values\":[]}" +
                                                     std::string(SaveFile::kMaxFileBytes, ' ')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFileTest, ASecondUnreadableFileGetsANumberedName) {
    TempDir dir;
    const auto path = dir.path() / "game.savedata.json";
    WriteText(path, "broken once");
    SaveFile(path).Load();
    // The first load moved its file away, so the path is free again. The second file gets the
    // suffix -2, because reusing the first name would destroy the text kept there.
    WriteText(path, "broken twice");
    auto result = SaveFile(path).Load();
    ASSERT_EQ(result.keptAside.size(), 1u);
    EXPECT_EQ(result.keptAside[0].filename(), "game.savedata.json.unreadable-2");
    EXPECT_EQ(platform::ReadWholeFile(path.string() + ".unreadable"), "broken once");
}

TEST(SaveFileTest, ARecordTheValidatorRejectsMakesTheFileUnreadable) {
    TempDir dir;
    const auto path = dir.path() / "game.savedata.json";
    ASSERT_TRUE(SaveFile(path).Write(StoreWith("playData0", 1)).ok);
    // The file parses, so the refusal comes from the callback alone. Its error text must reach the
    // result, and with no backup present the outcome is Unreadable.
    auto result = SaveFile(path).Load([](const SaveStore&, std::string& error) {
        error = "bad record";
        return false;
    });
    EXPECT_EQ(result.outcome, SaveFile::Outcome::Unreadable);
    EXPECT_NE(result.error.find("bad record"), std::string::npos);
}

TEST(SaveFileTest, AnUnreadableFileThatCannotBeMovedIsNeverWrittenOver) {
    TempDir dir;
    const auto path = dir.path() / "game.savedata.json";
    WriteText(path, "broken");
    FailingOps refuseRename(1);  // the keep-aside is the first file operation
    SaveFile file(path, refuseRename);
    auto result = file.Load();
    EXPECT_EQ(result.outcome, SaveFile::Outcome::Unreadable);
    EXPECT_TRUE(result.keptAside.empty());
    // Only the first operation was set to fail, so the disk would accept this write. The refusal
    // comes from SaveFile itself, which still has an unreadable file at its path.
    EXPECT_FALSE(file.Write(StoreWith("playData0", 1)).ok);
    EXPECT_EQ(platform::ReadWholeFile(path), "broken");
}

TEST(SaveFileTest, NoFileMeansFiveEmptySlotsAndNothingWritten) {
    TempDir dir;
    const auto path = dir.path() / "game.savedata.json";
    auto result = SaveFile(path).Load();
    EXPECT_EQ(result.outcome, SaveFile::Outcome::Fresh);
    EXPECT_TRUE(result.store.Empty());
    // Loading without a file is a normal start and creates nothing, not even an empty save.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace state
