#pragma once

#include <filesystem>

#include "content_check/ProblemList.h"

namespace content_check {

// All checks over one resources folder: tables first (the maps and settings are judged
// against their sizes and names), then every floor map, then the content settings, then the
// dialogue scripts against the messages the maps and settings send them, then every
// character against the web version's font.
class ContentChecker {
public:
    explicit ContentChecker(std::filesystem::path resourcesRoot);

    ProblemList Run() const;

private:
    std::filesystem::path root;
};

}  // namespace content_check
