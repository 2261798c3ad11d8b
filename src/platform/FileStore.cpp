#include "platform/FileStore.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {

class SystemOps : public FileOps {
public:
    // A new file of its own (never one already there), readable by the owner only.
    std::FILE* Open(const std::filesystem::path& path) override {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return nullptr;
        std::FILE* file = ::fdopen(fd, "wb");
        if (!file) ::close(fd);
        return file;
    }
    bool Write(std::FILE* file, const std::string& data) override {
        return std::fwrite(data.data(), 1, data.size(), file) == data.size();
    }
    bool Flush(std::FILE* file) override { return std::fflush(file) == 0 && ::fsync(fileno(file)) == 0; }
    bool Close(std::FILE* file) override { return std::fclose(file) == 0; }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }
    void Remove(const std::filesystem::path& path) override {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

// In a browser the files live in memory and reach the browser's storage only when the page
// syncs them; each completed write is synced at once (the page queues overlapping syncs).
void PersistCompletedWrite() {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.persistFiles) Module.persistFiles(); });
#endif
}

// Unique within the process by the counter and between processes by the process id.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    static std::atomic<unsigned> writes{0};
    auto temp = path;
    temp += "." + std::to_string(::getpid()) + "-" + std::to_string(writes++) + ".tmp";
    return temp;
}

}  // namespace

FileOps& SystemFileOps() {
    static SystemOps ops;
    return ops;
}

void CreateOwnerOnlyFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return;
    if (folder.has_parent_path() && folder.parent_path() != folder) CreateOwnerOnlyFolders(folder.parent_path());
    ::mkdir(folder.c_str(), 0700);
}

FileRead ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    FileRead read;
    auto fail = [&](FileRead::Status status, std::string error) {
        read.status = status;
        read.error = std::move(error);
        read.text.clear();
        return read;
    };
    auto failWithErrno = [&] {
        const int reason = errno;
        return fail(reason == ENOENT || reason == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::Unreadable,
                    std::strerror(reason));
    };
    // A device is never opened (opening some does something); what is opened is checked again.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return failWithErrno();
    if (!S_ISREG(info.st_mode)) return fail(FileRead::Status::Unreadable, "not a regular file");
    // Non-blocking, so a FIFO put in its place meanwhile opens at once instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failWithErrno();
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &info) != 0) return fail(FileRead::Status::Unreadable, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return fail(FileRead::Status::Unreadable, "not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return fail(FileRead::Status::TooLarge, std::to_string(info.st_size) + " bytes, more than " +
                                                    std::to_string(maxBytes) + " allowed");
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(FileRead::Status::Unreadable, std::strerror(errno));
        if (got == 0) break;
        // The file may grow while it is read; the limit holds for what is read.
        if (read.text.size() + static_cast<std::uintmax_t>(got) > maxBytes)
            return fail(FileRead::Status::TooLarge, "more than " + std::to_string(maxBytes) + " bytes");
        read.text.append(buffer, static_cast<std::size_t>(got));
    }
    read.status = FileRead::Status::Read;
    return read;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    auto read = ReadRegularFile(path, maxBytes);
    if (!read.ok()) return std::nullopt;
    return std::move(read.text);
}

WriteResult WriteFileAtomic(const std::filesystem::path& path, const std::string& data, FileOps& ops) {
    const auto temp = TemporaryBeside(path);
    std::FILE* file = nullptr;
    // errno is cleared before every step, so the reason reported is that step's own.
    auto fail = [&](const char* step) {
        const int reason = errno;
        if (file) ops.Close(file);
        ops.Remove(temp);
        std::string error = std::string(step) + " failed for " + temp.string();
        if (reason != 0) error += ": " + std::string(std::strerror(reason));
        return WriteResult{false, error};
    };
    if (path.has_parent_path()) CreateOwnerOnlyFolders(path.parent_path());
    errno = 0;
    file = ops.Open(temp);
    if (!file) return fail("open");
    errno = 0;
    if (!ops.Write(file, data)) return fail("write");
    errno = 0;
    if (!ops.Flush(file)) return fail("flush");
    errno = 0;
    const bool closed = ops.Close(file);
    file = nullptr;
    if (!closed) return fail("close");
    errno = 0;
    if (!ops.Rename(temp, path)) return fail("rename");
    PersistCompletedWrite();
    return {};
}

}  // namespace platform
