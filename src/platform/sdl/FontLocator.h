#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::sdl {

struct FontFace {
    std::filesystem::path file;
    int index = 0;  // the face within a collection (.ttc)
    std::string description;
};

// Finds the face all text is drawn with. A name is either a font file or an installed face
// ("Noto Sans CJK JP", "IPAGothic:style=Bold"); without one, fontconfig's best face for
// Japanese is used.
class FontLocator {
public:
    // The first of: the RERAD_FONT value, the settings' "font" value (a file relative to
    // the resources folder), the best installed Japanese face. Empty values are skipped.
    // Nothing found: nullopt, with a message for the player in `error`.
    static std::optional<FontFace> Locate(const std::string& environmentValue, const std::string& settingsValue,
                                          const std::filesystem::path& resourcesDir, std::string& error);

    static std::optional<FontFace> Named(const std::string& name, const std::filesystem::path& baseDir);
    static std::optional<FontFace> BestJapaneseFace();
};

}  // namespace platform::sdl
