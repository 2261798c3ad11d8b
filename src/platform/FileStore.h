#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The file operations an atomic write is made of, so tests can make any one of them fail.
class FileOps {
public:
    virtual ~FileOps() = default;
    virtual std::FILE* Open(const std::filesystem::path& path) = 0;  // for writing, truncated
    virtual bool Write(std::FILE* file, const std::string& data) = 0;
    virtual bool Flush(std::FILE* file) = 0;                          // to the disk, not just the buffer
    virtual bool Close(std::FILE* file) = 0;
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void Remove(const std::filesystem::path& path) = 0;
};

FileOps& SystemFileOps();

struct WriteResult {
    bool ok = true;
    std::string error;  // what failed, for the log; the player gets the game's own text
};

// What a read of a file the game did not write itself gives: every such file may be anything
// (a folder, a FIFO that never ends, a link to /dev/zero, gigabytes), so only a regular file
// of at most `maxBytes` is read, and the limit holds while reading, not only by its size.
struct FileRead {
    enum class Status { Read, Missing, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::string text;   // the contents, when Read
    std::string error;  // why not, for the log ("not a regular file", the system's reason …)
    bool ok() const { return status == Status::Read; }
};

inline constexpr std::uintmax_t kDefaultReadLimit = 64u << 20;

// The one reader of outside files: saves, preferences, the stand-ins' files, content, scripts.
FileRead ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes = kDefaultReadLimit);

// The whole file, or nullopt if ReadRegularFile does not read it.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes = kDefaultReadLimit);

// Makes the missing folders of `folder`, each owner-only: the data folder holds the device
// id, the saves and the store's key. Folders already there are left as they are.
void CreateOwnerOnlyFolders(const std::filesystem::path& folder);

// Writes beside the target (a name of its own per write, so two writers never share one),
// owner-only, flushes it to the disk, then renames it over the target. At every point the
// target is either the complete old file or the complete new one. A missing folder is made
// owner-only.
WriteResult WriteFileAtomic(const std::filesystem::path& path, const std::string& data,
                            FileOps& ops = SystemFileOps());

}  // namespace platform
