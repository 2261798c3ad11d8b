#include "platform/FileStore.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {

class SystemOps : public FileOps {
public:
    std::FILE* Open(const std::filesystem::path& path) override { return std::fopen(path.c_str(), "wb"); }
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

}  // namespace

FileOps& SystemFileOps() {
    static SystemOps ops;
    return ops;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

WriteResult WriteFileAtomic(const std::filesystem::path& path, const std::string& data, FileOps& ops) {
    auto temp = path;
    temp += ".tmp";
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
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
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
