/*
 * Checks the data folder from outside and inside the game: its permissions, and the lock that
 * keeps two games off the same folder. StartToTitle runs the real binary headless through the
 * shell and hands back its exit code, while its output goes to a file for the failure messages.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/stat.h>
#include <sys/wait.h>

#include "app/DataFolderLock.h"
#include "platform/FileStore.h"
#include "support/TestEngine.h"

namespace app {
namespace {

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

int StartToTitle(const std::filesystem::path& data, const std::filesystem::path& out) {
    const std::string command = Quoted(RERAD_BINARY) + " --headless --script " +
                                Quoted(RERAD_SOURCE_DIR "/tests/scripts/start_to_title.script") + " --data-dir " +
                                Quoted(data) + " >" + Quoted(out) + " 2>&1";
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which no real exit code (0 to 255) can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

unsigned ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // The mask drops the file type bits, so a directory's 040700 compares as 0700.
    return info.st_mode & 0777;
}

// The data folder holds the device id: the game makes it owner-only, and its files too.
TEST(DataFolder, TheGameMakesItOwnerOnly) {
    testing_support::TempDir dir;
    // Two levels are named so that the parent folder's mode is checked as well as the data
    // folder's own.
    const auto data = dir.path() / "new" / "data";
    ASSERT_EQ(StartToTitle(data, dir.path() / "out.txt"), 0) << platform::ReadWholeFile(dir.path() / "out.txt").value_or("");
    EXPECT_EQ(ModeOf(dir.path() / "new"), 0700u);
    EXPECT_EQ(ModeOf(data), 0700u);
    for (const char* file : {"preferences.json", "backend", "backend/accounts.json", "rerad.lock"})
        EXPECT_EQ(ModeOf(data / file), std::string(file) == "backend" ? 0700u : 0600u) << file;
}

// A second game on the same folder is refused with a clear message; once the first is gone
// the folder is free again.
TEST(DataFolder, ASecondGameOnTheSameFolderIsRefused) {
    testing_support::TempDir dir;
    const auto out = dir.path() / "out.txt";
    std::string error;
    {
        auto held = DataFolderLock::Acquire(dir.path() / "data", error);
        ASSERT_TRUE(held) << error;
        // The refusal must hold inside one process too, since both locks are asked for here.
        EXPECT_FALSE(DataFolderLock::Acquire(dir.path() / "data", error));
        EXPECT_NE(error.find("another game is already running on the data folder"), std::string::npos) << error;
        EXPECT_EQ(StartToTitle(dir.path() / "data", out), 2);
        EXPECT_NE(platform::ReadWholeFile(out).value_or("").find("another game is already running"), std::string::npos)
            << platform::ReadWholeFile(out).value_or("");
    }
    // This lock is a temporary that is gone by the end of the check; kept in a variable, it would
    // make the game started next exit with 2.
    EXPECT_TRUE(DataFolderLock::Acquire(dir.path() / "data", error)) << error;
    EXPECT_EQ(StartToTitle(dir.path() / "data", out), 0) << platform::ReadWholeFile(out).value_or("");
}

}  // namespace
}  // namespace app
