#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileStore.h"
#include "platform/Preferences.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// The real file operations, except that one chosen step fails.
class FailingOps : public FileOps {
public:
    explicit FailingOps(std::string failing) : failing(std::move(failing)) {}
    std::FILE* Open(const std::filesystem::path& p) override { return failing == "open" ? nullptr : SystemFileOps().Open(p); }
    bool Write(std::FILE* f, const std::string& d) override {
        if (failing != "write") return SystemFileOps().Write(f, d);
        SystemFileOps().Write(f, d.substr(0, d.size() / 2));  // a torn write
        return false;
    }
    bool Flush(std::FILE* f) override { return failing != "flush" && SystemFileOps().Flush(f); }
    bool Close(std::FILE* f) override { return SystemFileOps().Close(f) && failing != "close"; }
    bool Rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
        return failing != "rename" && SystemFileOps().Rename(a, b);
    }
    void Remove(const std::filesystem::path& p) override { SystemFileOps().Remove(p); }
    std::string failing;
};

}  // namespace

TEST(FileStore, AFailedWriteLeavesTheOldFileWhole) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "save.json";
    ASSERT_TRUE(WriteFileAtomic(file, "old contents").ok);
    for (const char* step : {"open", "write", "flush", "close", "rename"}) {
        FailingOps ops(step);
        const auto result = WriteFileAtomic(file, "new contents, much longer than the old", ops);
        EXPECT_FALSE(result.ok) << step;
        EXPECT_NE(result.error.find(step), std::string::npos) << result.error;
        EXPECT_EQ(ReadWholeFile(file), "old contents") << step;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
            << "no temporary left after " << step;
    }
    EXPECT_TRUE(WriteFileAtomic(file, "new").ok);
    EXPECT_EQ(ReadWholeFile(file), "new");
}

TEST(FileStore, PreferencesSurviveARestartAndAnUnreadableFileIsKeptAside) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "preferences.json";
    {
        Preferences prefs(file);
        prefs.SetString("deviceId", "abc");
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(Preferences(file).GetString("deviceId"), "abc");

    ASSERT_TRUE(WriteFileAtomic(file, "{not json").ok);
    Preferences fresh(file);
    EXPECT_FALSE(fresh.HasKey("deviceId"));
    EXPECT_EQ(ReadWholeFile(dir.path() / "preferences.json.unreadable"), "{not json");
}

TEST(FileStore, AFailedWriteSaysWhereAndTheSystemsReason) {
    testing_support::TempDir dir;
    ASSERT_TRUE(WriteFileAtomic(dir.path() / "file", "a file, not a folder").ok);
    const auto result = WriteFileAtomic(dir.path() / "file" / "save.json", "data");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find((dir.path() / "file" / "save.json.").string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(std::strerror(ENOTDIR)), std::string::npos) << result.error;
}

TEST(FileStore, PreferencesReadOnlyWhatTheyCanUse) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "preferences.json";
    ASSERT_TRUE(WriteFileAtomic(file, R"({"big":1099511627776,"flag":true,"half":2.5,"ok":-7})").ok);
    Preferences prefs(file);
    for (const char* key : {"big", "flag", "half"}) EXPECT_EQ(prefs.GetInt(key, 42), 42) << key;
    EXPECT_EQ(prefs.GetInt("ok"), -7);

    ASSERT_TRUE(WriteFileAtomic(file, std::string(100'000, '[') + std::string(100'000, ']')).ok);
    EXPECT_FALSE(Preferences(file).HasKey("ok")) << "a deeply nested file is unreadable, not a crash";
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "preferences.json.unreadable"));
}

TEST(FileStore, PreferencesThatCannotBeMovedAsideSaySo) {
    testing_support::TempDir dir;
    // A name with no room for the keep-aside suffix makes the rename fail, for root too.
    const auto file = dir.path() / std::string(250, 'p');
    std::ofstream(file) << "{not json";
    testing::internal::CaptureStderr();
    Preferences prefs(file);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not be moved aside"), std::string::npos) << err;
    EXPECT_EQ(err.find("kept as"), std::string::npos) << err;
}

// What an earlier start kept aside is never replaced by the next file that does not read.
TEST(FileStore, PreferencesKeptAsideTwiceKeepBoth) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "preferences.json";
    ASSERT_TRUE(WriteFileAtomic(dir.path() / "preferences.json.unreadable" / "inside", "x").ok);
    ASSERT_TRUE(WriteFileAtomic(file, "{first").ok);
    { Preferences first(file); }
    ASSERT_TRUE(WriteFileAtomic(file, "{second").ok);
    { Preferences second(file); }
    EXPECT_EQ(ReadWholeFile(dir.path() / "preferences.json.unreadable-2"), "{first");
    EXPECT_EQ(ReadWholeFile(dir.path() / "preferences.json.unreadable-3"), "{second");
}

// Preferences that are there but cannot be read are never written over, whatever they are.
TEST(FileStore, PreferencesThatCannotBeReadAreNotWrittenOver) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "preferences.json";
    for (const char* kind : {"fifo", "/dev/zero", "folder"}) {
        std::filesystem::remove_all(file);
        if (std::string(kind) == "fifo") ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else if (std::string(kind) == "folder") std::filesystem::create_directory(file);
        else std::filesystem::create_symlink(kind, file);
        Preferences prefs(file);
        EXPECT_TRUE(prefs.Unreadable()) << kind;
        prefs.SetString("deviceId", "new");
        EXPECT_FALSE(prefs.Save()) << kind;
        EXPECT_FALSE(std::filesystem::is_regular_file(file)) << kind << " left as it was";
    }
}

// Anything can sit where the game expects one of its files; only a regular file within the
// limit is read, and nothing blocks or reads without end.
TEST(FileStore, OnlyARegularFileWithinTheLimitIsRead) {
    using Status = FileRead::Status;
    testing_support::TempDir dir;
    const auto& d = dir.path();
    ASSERT_TRUE(WriteFileAtomic(d / "small", "0123456789").ok);
    ASSERT_TRUE(WriteFileAtomic(d / "large", std::string(11, 'x')).ok);
    std::filesystem::create_directory(d / "folder");
    ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", d / "zero");
    std::filesystem::create_symlink("/dev/urandom", d / "random");
    std::filesystem::create_symlink(d / "small", d / "link");
    std::filesystem::create_symlink(d / "loop", d / "loop");
    struct Case {
        const char* name;
        Status status;
    } cases[] = {
        {"small", Status::Read},          {"link", Status::Read},           {"missing", Status::Missing},
        {"small/below", Status::Missing}, {"large", Status::TooLarge},      {"folder", Status::Unreadable},
        {"fifo", Status::Unreadable},     {"zero", Status::Unreadable},     {"random", Status::Unreadable},
        {"loop", Status::Unreadable},     {"loop/below", Status::Unreadable},
    };
    for (const auto& c : cases) {
        const auto read = ReadRegularFile(d / c.name, 10);
        EXPECT_EQ(read.status, c.status) << c.name << ": " << read.error;
        EXPECT_EQ(read.ok(), c.status == Status::Read) << c.name;
        if (c.status == Status::Read) EXPECT_EQ(read.text, "0123456789") << c.name;
        else EXPECT_TRUE(read.text.empty()) << c.name;
    }
}

// The data folder holds the device id, the saves and the store's key: owner-only, and every
// write leaves its file owner-only, including one that was readable by others before.
TEST(FileStore, WritesAreOwnerOnlyAndSoAreTheFoldersTheyMake) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "made" / "inner" / "preferences.json";
    auto modeOf = [](const std::filesystem::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    };
    ASSERT_TRUE(WriteFileAtomic(file, "{}").ok);
    EXPECT_EQ(modeOf(dir.path() / "made"), 0700u);
    EXPECT_EQ(modeOf(dir.path() / "made" / "inner"), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    ASSERT_TRUE(WriteFileAtomic(file, "{\"a\":1}").ok);
    EXPECT_EQ(modeOf(file), 0600u);
}

// Two writers of one file (two games on one folder) never share a temporary: each write
// lands whole.
TEST(FileStore, EveryWriteHasATemporaryOfItsOwn) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "save.json";
    // A stale temporary under the old fixed name, or one of another process, is not touched.
    ASSERT_TRUE(WriteFileAtomic(dir.path() / "save.json.tmp", "another writer's").ok);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(WriteFileAtomic(file, "write " + std::to_string(i)).ok);
    EXPECT_EQ(ReadWholeFile(file), "write 2");
    EXPECT_EQ(ReadWholeFile(dir.path() / "save.json.tmp"), "another writer's");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}
