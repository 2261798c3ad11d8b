#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Vec.h"

namespace platform {

// A sound as the game refers to it: the resource path it was asked for and the file behind it.
// A clip whose file is missing has an empty `file` and plays as silence.
struct AudioClip {
    std::string path;
    std::filesystem::path file;
    bool Exists() const { return !file.empty(); }
};

// Everything the game loads by resource path lives under one folder ("resources/" by default).
// Paths are given without extension, as the game's data names them ("CSV/Option - data").
class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root; }

    // The text of "<path>.csv", "<path>.txt", "<path>.json" or "<path>" itself, whichever exists first.
    std::optional<std::string> LoadText(const std::string& path) const;
    // The file a text path resolves to (for error messages), or the .csv name when none exists.
    std::filesystem::path TextFile(const std::string& path) const;

    // A sprite's PNG file ("MonsterCard/12" -> root/MonsterCard/12.png), empty when there is none.
    std::filesystem::path SpriteFile(const std::string& path) const;
    // Native pixel size read from the PNG header; nullopt when the file is missing or not a PNG.
    std::optional<Vec2> SpriteSize(const std::string& path) const;

    // "Music/Battle" -> root/Music/Battle.ogg (or .wav).
    AudioClip LoadAudio(const std::string& path) const;

private:
    std::filesystem::path root;
};

}  // namespace platform
