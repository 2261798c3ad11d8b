/*
 * Kind and size are checked before the read, so an oversized file is turned down without being
 * loaded.
 */
#include "platform/OutsideFile.h"

#include "platform/FileStore.h"

namespace platform {

std::optional<std::string> ReadOutsideFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                           std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path.string() + ": not a file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) {
        error = path.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    auto text = ReadWholeFile(path);
    // The file may have grown since its size was asked, so the limit is checked again on what was
    // read.
    if (!text || text->size() > maxBytes) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    return text;
}

}  // namespace platform
