#include "platform/FileStore.h"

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
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        return !ec;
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
    auto fail = [&](const char* step) {
        ops.Remove(temp);
        return WriteResult{false, std::string(step) + " failed for " + temp.string()};
    };
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::FILE* file = ops.Open(temp);
    if (!file) return fail("open");
    if (!ops.Write(file, data)) {
        ops.Close(file);
        return fail("write");
    }
    if (!ops.Flush(file)) {
        ops.Close(file);
        return fail("flush");
    }
    if (!ops.Close(file)) return fail("close");
    if (!ops.Rename(temp, path)) return fail("rename");
    PersistCompletedWrite();
    return {};
}

}  // namespace platform
