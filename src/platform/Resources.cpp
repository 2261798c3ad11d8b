/*
 * Maps a resource path without extension to a file under the root by probing a fixed list of
 * extensions in order, then reads text or PNG dimensions from the first hit. Nothing is cached, so
 * each call looks at the disk again. A miss gives an empty path or nullopt, except in TextFile,
 * which still names a file.
 */
#include "platform/Resources.h"

#include <array>
#include <fstream>

#include "platform/FileStore.h"

namespace platform {

Resources::Resources(std::filesystem::path root) : root(std::move(root)) {}

namespace {

// Appends instead of replacing an extension, so a dot in the name survives: "a/v1.2" with ".png"
// gives "a/v1.2.png".
std::filesystem::path WithExtension(const std::filesystem::path& root, const std::string& path, const char* ext) {
    auto file = root / path;
    file += ext;
    return file;
}

std::filesystem::path FirstExisting(const std::filesystem::path& root, const std::string& path,
                                    std::initializer_list<const char*> extensions) {
    for (const char* ext : extensions) {
        auto file = WithExtension(root, path, ext);
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) const {
    auto file = FirstExisting(root, path, {".csv", ".txt", ".json", ".yarn", ""});
    if (file.empty()) return std::nullopt;
    return ReadWholeFile(file);
}

std::filesystem::path Resources::TextFile(const std::string& path) const {
    auto file = FirstExisting(root, path, {".csv", ".txt", ".json", ".yarn", ""});
    return file.empty() ? WithExtension(root, path, ".csv") : file;
}

std::filesystem::path Resources::SpriteFile(const std::string& path) const {
    // An empty path would otherwise probe for a file called ".png" in the root.
    if (path.empty()) return {};
    return FirstExisting(root, path, {".png"});
}

std::optional<Vec2> Resources::SpriteSize(const std::string& path) const {
    auto file = SpriteFile(path);
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (header[i] != kSignature[i]) return std::nullopt;
    // PNG stores numbers high byte first: 00 00 01 2C is 300.
    auto be32 = [&](int at) {
        return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) |
               uint32_t{header[at + 3]};
    };
    return Vec2{static_cast<float>(be32(16)), static_cast<float>(be32(20))};
}

AudioClip Resources::LoadAudio(const std::string& path) const {
    return {path, FirstExisting(root, path, {".ogg", ".wav"})};
}

}  // namespace platform
