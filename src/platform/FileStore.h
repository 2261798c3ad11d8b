#pragma once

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

// The whole file, or nullopt if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes beside the target ("<name>.tmp"), flushes it to the disk, then renames it over the
// target. At every point the target is either the complete old file or the complete new one.
WriteResult WriteFileAtomic(const std::filesystem::path& path, const std::string& data,
                            FileOps& ops = SystemFileOps());

}  // namespace platform
