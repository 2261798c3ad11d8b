#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace app {

// Holds `rerad.lock` in the data folder for as long as it lives, so a second game on the same
// folder is refused instead of writing the same saves. The system drops the lock with the
// process, so a killed game leaves nothing that keeps the next one out.
class DataFolderLock {
public:
    // Makes the folder (owner-only) when it is missing. Null with a reason for the player when
    // another game holds the folder or the lock cannot be taken.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& dataDir, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd(fd) {}
    int fd;
};

}  // namespace app
