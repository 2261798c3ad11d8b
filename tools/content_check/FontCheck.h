#pragma once

#include <filesystem>
#include <string>

#include "content_check/ProblemList.h"

namespace content_check {

// Every character the content shows must be in the font the web version ships: a subset of
// the installed Noto Sans CJK JP cut to the content's characters, so a character the face
// lacks would reach a phone as a box. Reports its first place (file:line) once per character.
class FontCheck {
public:
    // The face the web version's subset is cut from (scripts/web/build.sh names the same).
    static constexpr const char* kWebFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr const char* kWebFontFace = "Noto Sans CJK JP";

    FontCheck(std::filesystem::path resourcesRoot, ProblemList& problems,
              std::filesystem::path fontFile = kWebFontFile, std::string faceName = kWebFontFace)
        : root(std::move(resourcesRoot)), problems(problems), fontFile(std::move(fontFile)), faceName(std::move(faceName)) {}

    void Run();

private:
    std::filesystem::path root;
    ProblemList& problems;
    std::filesystem::path fontFile;
    std::string faceName;
};

}  // namespace content_check
