/*
 * Keeps two games off one data folder with a non-blocking flock on a lock file, held through the
 * open descriptor that the returned object owns.
 */
#include "app/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/FileStore.h"

namespace app {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& dataDir, std::string& error) {
    platform::CreateOwnerOnlyFolders(dataDir);
    const auto file = dataDir / "rerad.lock";
    // O_CLOEXEC keeps the descriptor, and the lock with it, out of programs started by exec.
    // O_NOFOLLOW refuses a symbolic link in the file's place.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "cannot lock the data folder " + dataDir.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may change errno.
        const int reason = errno;
        ::close(fd);
        error = reason == EWOULDBLOCK ? "another game is already running on the data folder " + dataDir.string() +
                                            "; close it first (or start with another --data-dir)"
                                      : "cannot lock the data folder " + dataDir.string() + ": " + std::strerror(reason);
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd); }

}  // namespace app
