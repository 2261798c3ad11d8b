#pragma once

#include <filesystem>

#include "content_check/ProblemList.h"

namespace content_check {

// All checks over one resources folder: tables first (the maps and settings are judged
// against their sizes and names), then every floor map, then the content settings, then the
// dialogue scripts against the messages the maps and settings send them, then every
// character against the web version's font, then the monster pictures' body table.
class ContentChecker {
public:
    // The body table is the asset tool's; by default the one beside the resources folder
    // (../tools/assets/bodies.csv), left out when a folder has none beside it.
    explicit ContentChecker(std::filesystem::path resourcesRoot, std::filesystem::path bodyTable = {});

    ProblemList Run() const;

    static std::filesystem::path DefaultBodyTable(const std::filesystem::path& resourcesRoot);

private:
    std::filesystem::path root;
    std::filesystem::path bodyTable;
};

}  // namespace content_check
