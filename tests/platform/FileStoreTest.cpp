#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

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
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.json.tmp")) << "no temporary left after " << step;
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
    EXPECT_NE(result.error.find((dir.path() / "file" / "save.json.tmp").string()), std::string::npos) << result.error;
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
    const auto file = dir.path() / "preferences.json";
    ASSERT_TRUE(WriteFileAtomic(file, "{not json").ok);
    // A folder under the keep-aside name makes the rename fail, for root too.
    ASSERT_TRUE(WriteFileAtomic(dir.path() / "preferences.json.unreadable" / "inside", "x").ok);
    testing::internal::CaptureStderr();
    Preferences prefs(file);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not be moved aside"), std::string::npos) << err;
    EXPECT_EQ(err.find("kept as"), std::string::npos) << err;
}
